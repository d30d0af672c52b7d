/*
 * Reads members out of JSON without throwing on absent or mistyped ones, and builds typed records.
 * Lookups go through MemberOf, which gives null for whatever is missing, so that TextOf needs a
 * single check of the kind. AsRecord puts the type hint in front of the members.
 */
#include "server/Json.h"

#include <fmt/format.h>

namespace server {

const Json& MemberOf(const Json& object, std::string_view name) {
    // Static, so that the returned reference stays valid after the call.
    static const Json kNull;
    const auto member = object.find(name);
    return member == object.end() ? kNull : *member;
}

std::string TextOf(const Json& object, std::string_view name) {
    const Json& member = MemberOf(object, name);
    return member.is_string() ? member.get<std::string>() : "";
}

std::optional<int64_t> IntegerIn(const Json& value, int64_t min, int64_t max) {
    if (!value.is_number_integer()) return std::nullopt;
    // Without this, 18446744073709551615 would come out as -1 and pass a range that holds -1.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX)) return std::nullopt;
    const auto number = value.get<int64_t>();
    if (number < min || number > max) return std::nullopt;
    return number;
}

std::string TypeHint(std::string_view typeName, std::string_view assemblyName) {
    return fmt::format("Datas.{}, {}", typeName, assemblyName);
}

Json AsRecord(const std::string& typeHint, Json members) {
    if (!members.is_object() || members.contains("__type")) {
        // A "__type" among the members replaces the hint here but keeps the first place.
        Json record = {{"__type", typeHint}};
        record.update(members);
        return record;
    }
    // Laid out directly: merging into an ordered object would look up every member among those before it, and
    // replies hold thousands of records.
    Json record = Json::object();
    Json::object_t::Container& fields = record.get_ref<Json::object_t&>();
    fields.reserve(members.size() + 1);
    fields.emplace_back("__type", typeHint);
    for (auto& [name, value] : members.get_ref<Json::object_t&>()) fields.emplace_back(name, std::move(value));
    return record;
}

}  // namespace server
