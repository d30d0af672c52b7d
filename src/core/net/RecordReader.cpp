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

    void VisitField(std::string_view name, bool& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, int& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, int64_t& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, float& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, double& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, std::string& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, DateTime& member) override { ReadField(name, member); }
    void VisitSimpleList(std::vector<int>& member) override { ReadList(member); }
    void VisitSimpleList(std::vector<int64_t>& member) override { ReadList(member); }
    void VisitSimpleList(std::vector<float>& member) override { ReadList(member); }
    void VisitSimpleList(std::vector<double>& member) override { ReadList(member); }
    void VisitSimpleList(std::vector<std::string>& member) override { ReadList(member); }
    void VisitSimpleList(std::vector<DateTime>& member) override { ReadList(member); }

    /// A simple value cannot fail the document, so no member's name need be kept for an error.
    template <class Member>
    void ReadField(std::string_view name, Member& member) {
        if (next != end && next.key_equals(name)) return CustomConverter::ReadSimpleJson(Take(next), member);
        if (const auto found = FindElsewhere(name)) CustomConverter::ReadSimpleJson(*found, member);
    }

    template <class Value>
    void ReadList(std::vector<Value>& member) {
        member.clear();
        if (current.is_null()) return;
        Expect(current.is_array(), "a list");
        const array entries(current);
        member.reserve(entries.size());
        for (const JsonValue entry : entries) CustomConverter::ReadSimpleJson(entry, member.emplace_back());
    }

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
        const object::iterator outerEnd = std::exchange(end, members.end());
        // The hint comes first, and is no field.
        if (next != end && next.key_equals(kTypeHintMember)) ++next;
        record.Fields(*this);
        members = outerMembers;
        next = outerNext;
        end = outerEnd;
    }

    void Field(std::string_view name, FunctionRef<void()> visitValue) override {
        const auto found = Find(name);
        if (!found) return;
        const std::string_view outerName = std::exchange(memberName, name);
        Descend(*found, visitValue);
        memberName = outerName;
    }

    std::optional<JsonValue> Find(std::string_view name) {
        if (next != end && next.key_equals(name)) return Take(next);
        return FindElsewhere(name);
    }

    std::optional<JsonValue> FindElsewhere(std::string_view name) {
        if (next != end) {
            for (auto member = next; ++member != end;) {
                if (member.key_equals(name)) return Take(member);
            }
        }
        for (auto member = members.begin(); member != next; ++member) {
            if (member.key_equals(name)) return Take(member);
        }
        return std::nullopt;
    }

    JsonValue Take(object::iterator member) {
        next = member;
        ++next;
        return member.value();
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
        auto record = type.create();
        // The member owns the record from here on.
        QZData& fields = *record;
        if (!assign(std::move(record))) Fail("a " + type.name + " does not belong here");
        ReadFields(fields);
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

    const RecordRegistry::Entry& HintedType(const std::type_info& declared) {
        JsonValue hint;
        if (object(current).at_key(kTypeHintMember).get(hint)) return RecordRegistry::Of(declared);
        const std::string_view text = TextOf(hint);
        // A list of records names one type again and again.
        if (lastHinted && text == lastHint) return *lastHinted;
        const auto* type = hint.is_string() ? RecordRegistry::FindByHint(text) : nullptr;
        if (!type) Fail("unknown type " + simdjson::minify(hint));
        lastHint = text;
        lastHinted = type;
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
    object::iterator end;
    std::string_view memberName = "document";
    /// The hint read last, and the type that it named.
    std::string_view lastHint;
    const RecordRegistry::Entry* lastHinted = nullptr;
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
