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
using simdjson::dom::array;
using simdjson::dom::object;

/// Fills members straight from parsed text. A member that the JSON lacks keeps its default.
class RecordReader : public FieldVisitor {
public:
    explicit RecordReader(JsonValue root) : current(root) {}

private:
    bool IsReading() const override { return true; }

    void Visit(bool& member) override { CustomConverter::ReadSimpleJson(current, member); }
    void Visit(int& member) override { CustomConverter::ReadSimpleJson(current, member); }
    void Visit(int64_t& member) override { CustomConverter::ReadSimpleJson(current, member); }
    void Visit(float& member) override { CustomConverter::ReadSimpleJson(current, member); }
    void Visit(double& member) override { CustomConverter::ReadSimpleJson(current, member); }
    void Visit(std::string& member) override { CustomConverter::ReadSimpleJson(current, member); }
    void Visit(DateTime& member) override { CustomConverter::ReadSimpleJson(current, member); }
    void Visit(Vector3& member) override { CustomConverter::ReadJson(current, member); }
    void Visit(JsonMap& member) override { member = HasMapEntries() ? JsonMap(ToOrderedJson(current)) : JsonMap(); }

    void Visit(QZData& record) override {
        if (current.is_null()) return;
        Expect(current.is_object(), "a record");
        ReadFields(record);
    }

    /// A record's members are written in the order of its fields, so each search starts after the one found last.
    void ReadFields(QZData& record) {
        const object outerMembers = std::exchange(members, object(current));
        const object::iterator outerNext = std::exchange(next, members.begin());
        record.Fields(*this);
        members = outerMembers;
        next = outerNext;
    }

    void Field(std::string_view name, FunctionRef<void()> visitValue) override {
        const auto found = Find(name);
        if (!found) return;
        const std::string_view outerName = std::exchange(memberName, name);
        Descend(*found, visitValue);
        memberName = outerName;
    }

    std::optional<JsonValue> Find(std::string_view name) {
        const auto take = [&](object::iterator member) {
            next = member;
            return (++next, member.value());
        };
        for (auto member = next; member != members.end(); ++member) {
            if (member.key_equals(name)) return take(member);
        }
        for (auto member = members.begin(); member != next; ++member) {
            if (member.key_equals(name)) return take(member);
        }
        return std::nullopt;
    }

    void VisitEnum(int& number, const EnumTable& table) override {
        if (!current.is_string()) return Visit(number);
        int flags = 0;
        for (const auto piece : std::views::split(TextOf(current), std::string_view(", "))) {
            const std::string_view name(piece.begin(), piece.end());
            const auto found =
                std::ranges::find_if(table, [&](auto each) { return EqualsIgnoringCase(each.name, name); });
            if (found == table.end()) return Visit(number);
            flags |= found->value;
        }
        number = flags;
    }

    void VisitPointer(QZData*, const std::type_info& declared, Assign assign) override {
        if (current.is_null()) {
            assign(nullptr);
            return;
        }
        Expect(current.is_object(), "a record");
        const RecordRegistry::Entry& type = HintedType(declared);
        const auto record = type.create();
        if (!assign(record)) Fail("a " + type.name + " does not belong here");
        ReadFields(*record);
    }

    bool VisitPresence(bool) override { return !current.is_null(); }

    void VisitList(size_t, FunctionRef<void(size_t)> visitEntry) override {
        if (current.is_null()) return;
        Expect(current.is_array(), "a list");
        size_t index = 0;
        for (const JsonValue entry : array(current)) Descend(entry, [&] { visitEntry(index++); });
    }

    void VisitMap(size_t, NextKey, VisitEntry visitEntry) override {
        if (!HasMapEntries()) return;
        for (const auto entry : object(current)) {
            Descend(entry.value, [&] { visitEntry(std::string(entry.key)); });
        }
    }

    /// Some servers cannot tell an empty map from an empty list, so either will do.
    bool HasMapEntries() const {
        if (current.is_null() || (current.is_array() && array(current).size() == 0)) return false;
        Expect(current.is_object(), "a map");
        return object(current).size() > 0;
    }

    const RecordRegistry::Entry& HintedType(const std::type_info& declared) const {
        JsonValue hint;
        if (object(current).at_key(kTypeHintMember).get(hint)) return RecordRegistry::Of(declared);
        const auto* type = hint.is_string() ? RecordRegistry::FindByHint(std::string(TextOf(hint))) : nullptr;
        if (!type) Fail("unknown type " + simdjson::minify(hint));
        return *type;
    }

    void Descend(JsonValue value, FunctionRef<void()> visitValue) {
        const JsonValue outer = std::exchange(current, value);
        visitValue();
        current = outer;
    }

    void Expect(bool holds, std::string_view shape) const {
        if (!holds) Fail(fmt::format("expected {}, found {}", shape, TypeName(current)));
    }

    size_t ListLength() const override { return current.is_array() ? array(current).size() : 0; }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw RecordError(fmt::format("{}: {}", memberName, problem));
    }

    JsonValue current;
    /// The record being read, and where the search for its next field starts.
    object members;
    object::iterator next;
    std::string_view memberName = "document";
};

}  // namespace

void ReadVisited(const Json& json, VisitRoot root) {
    ParseVisited(ToCompactJson(json), root);
}

void ParseVisited(std::string_view text, VisitRoot root) {
    const auto parser = JsonParser::Borrow();
    const auto json = parser->Parse(text);
    if (!json) throw RecordError("The text is not JSON");
    RecordReader reader(*json);
    root(reader);
}
