/*
 * Keeps one table of record types for the whole program, filled by Add and searched by C++ type or
 * by the name in a hint.
 */
#include "core/net/RecordType.h"

#include <typeindex>
#include <unordered_map>

namespace {

struct Registered {
    std::unordered_map<std::type_index, RecordRegistry::Entry> byType;
    // Keys and pointers lead into entries of byType, which stay in place when that map grows.
    std::unordered_map<std::string_view, const RecordRegistry::Entry*> byName;
};

// Types register while other files' statics are being made, in no known order.
Registered& AllTypes() {
    static Registered types;
    return types;
}

}  // namespace

void RecordRegistry::Add(const std::type_info& type, Entry entry) {
    const Entry& added = AllTypes().byType.emplace(type, std::move(entry)).first->second;
    // Registering one type twice also throws, since the first entry stays and its name is taken.
    if (!AllTypes().byName.emplace(added.name, &added).second) {
        throw std::logic_error("Two record types are named " + added.name);
    }
}

const RecordRegistry::Entry& RecordRegistry::Of(const std::type_info& type) {
    const auto found = AllTypes().byType.find(type);
    if (found == AllTypes().byType.end()) throw std::logic_error(std::string("No RecordType for ") + type.name());
    return found->second;
}

const RecordRegistry::Entry* RecordRegistry::FindByHint(std::string_view hint) {
    // "Datas.Equip, Wendrel" is cut at index 11; a hint without a comma is looked up whole.
    const auto found = AllTypes().byName.find(hint.substr(0, hint.find(',')));
    return found == AllTypes().byName.end() ? nullptr : found->second;
}
