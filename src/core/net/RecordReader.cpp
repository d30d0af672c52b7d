#include <algorithm>
#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/net/CustomConverter.h"
#include "core/net/JsonMap.h"
#include "core/net/RecordJson.h"
#include "core/net/RecordType.h"
#include "platform/codec/JsonText.h"

namespace {

using Json = nlohmann::ordered_json;

/// Fills members from parsed JSON. A member that the JSON lacks keeps its default.
class RecordReader : public FieldVisitor {
public:
    explicit RecordReader(const Json& root) : current(&root) {}

private:
    bool IsReading() const override { return true; }

    void Visit(bool& member) override { CustomConverter::ReadSimpleJson(*current, member); }
    void Visit(int& member) override { CustomConverter::ReadSimpleJson(*current, member); }
    void Visit(int64_t& member) override { CustomConverter::ReadSimpleJson(*current, member); }
    void Visit(float& member) override { CustomConverter::ReadSimpleJson(*current, member); }
    void Visit(double& member) override { CustomConverter::ReadSimpleJson(*current, member); }
    void Visit(std::string& member) override { CustomConverter::ReadSimpleJson(*current, member); }
    void Visit(DateTime& member) override { CustomConverter::ReadSimpleJson(*current, member); }
    void Visit(Vector3& member) override { CustomConverter::ReadJson(*current, member); }
    void Visit(JsonMap& member) override { member = HasMapEntries() ? JsonMap(*current) : JsonMap(); }

    void Visit(QZData& record) override {
        if (current->is_null()) return;
        Expect(current->is_object(), "a record");
        record.Fields(*this);
    }

    void Field(std::string_view name, FunctionRef<void()> visitValue) override {
        const auto found = current->find(name);
        if (found == current->end()) return;
        const std::string_view outerName = std::exchange(memberName, name);
        Descend(*found, visitValue);
        memberName = outerName;
    }

    void VisitEnum(int& number, const EnumTable& table) override {
        if (!current->is_string()) return Visit(number);
        int flags = 0;
        for (const auto piece : std::views::split(current->get_ref<const std::string&>(), std::string_view(", "))) {
            const std::string_view name(piece.begin(), piece.end());
            const auto found =
                std::ranges::find_if(table, [&](auto each) { return EqualsIgnoringCase(each.name, name); });
            if (found == table.end()) return Visit(number);
            flags |= found->value;
        }
        number = flags;
    }

    void VisitPointer(QZData*, const std::type_info& declared, Assign assign) override {
        if (current->is_null()) {
            assign(nullptr);
            return;
        }
        Expect(current->is_object(), "a record");
        const RecordRegistry::Entry& type = HintedType(declared);
        const auto record = type.create();
        if (!assign(record)) Fail("a " + type.name + " does not belong here");
        record->Fields(*this);
    }

    bool VisitPresence(bool) override { return !current->is_null(); }

    void VisitList(size_t, FunctionRef<void(size_t)> visitEntry) override {
        if (current->is_null()) return;
        Expect(current->is_array(), "a list");
        size_t index = 0;
        for (const Json& entry : *current) Descend(entry, [&] { visitEntry(index++); });
    }

    void VisitMap(size_t, NextKey, VisitEntry visitEntry) override {
        if (!HasMapEntries()) return;
        for (const auto& entry : current->get_ref<const Json::object_t&>()) {
            Descend(entry.second, [&] { visitEntry(entry.first); });
        }
    }

    /// Some servers cannot tell an empty map from an empty list, so either will do.
    bool HasMapEntries() const {
        if (current->empty()) return false;
        Expect(current->is_object(), "a map");
        return true;
    }

    const RecordRegistry::Entry& HintedType(const std::type_info& declared) const {
        const auto hint = current->find(kTypeHintMember);
        if (hint == current->end()) return RecordRegistry::Of(declared);
        const auto* type =
            hint->is_string() ? RecordRegistry::FindByHint(hint->get_ref<const std::string&>()) : nullptr;
        if (!type) Fail("unknown type " + ToCompactJson(*hint));
        return *type;
    }

    void Descend(const Json& value, FunctionRef<void()> visitValue) {
        const Json* outer = std::exchange(current, &value);
        visitValue();
        current = outer;
    }

    void Expect(bool holds, std::string_view shape) const {
        if (!holds) Fail(fmt::format("expected {}, found {}", shape, current->type_name()));
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw RecordError(fmt::format("{}: {}", memberName, problem));
    }

    const Json* current;
    std::string_view memberName = "document";
};

}  // namespace

void ReadVisited(const Json& json, VisitRoot root) {
    RecordReader reader(json);
    root(reader);
}

void ParseVisited(std::string_view text, VisitRoot root) {
    const auto json = ParseUntrustedJson(text);
    if (!json) throw RecordError("The text is not JSON");
    ReadVisited(*json, root);
}
