#include <algorithm>
#include <cstring>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/net/CustomConverter.h"
#include "core/net/JsonMap.h"
#include "core/net/RecordArena.h"
#include "core/net/RecordJson.h"
#include "core/net/RecordPlan.h"
#include "core/net/RecordType.h"
#include "platform/codec/JsonText.h"

namespace {

using Json = nlohmann::ordered_json;
using simdjson::internal::tape_type;

bool IsNull(TapeRef value) {
    return value.tape_ref_type() == tape_type::NULL_VALUE;
}

bool IsObject(TapeRef value) {
    return value.tape_ref_type() == tape_type::START_OBJECT;
}

bool IsArray(TapeRef value) {
    return value.tape_ref_type() == tape_type::START_ARRAY;
}

bool IsString(TapeRef value) {
    return value.tape_ref_type() == tape_type::STRING;
}

std::string_view TextAt(TapeRef value) {
    return {value.get_c_str(), value.get_string_length()};
}

uint64_t Word(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

uint32_t HalfWord(const char* bytes) {
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// Whether the text at `text` starts with `name`, compared in words that may overlap, so that matching a member's
/// name, which the reader does for nearly every value, takes no call.
[[gnu::always_inline]] inline bool StartsWith(const char* text, std::string_view name) {
    const char* other = name.data();
    const size_t size = name.size();
    if (size >= sizeof(uint64_t)) {
        for (size_t at = 0; at + sizeof(uint64_t) < size; at += sizeof(uint64_t)) {
            if (Word(text + at) != Word(other + at)) return false;
        }
        return Word(text + size - sizeof(uint64_t)) == Word(other + size - sizeof(uint64_t));
    }
    if (size >= sizeof(uint32_t)) {
        return HalfWord(text) == HalfWord(other) &&
               HalfWord(text + size - sizeof(uint32_t)) == HalfWord(other + size - sizeof(uint32_t));
    }
    // Of one to three letters, the first, the middle and the last are all; `std::equal` would call `memcmp`.
    const size_t middle = size / 2;
    return size == 0 || (text[0] == other[0] && text[middle] == other[middle] && text[size - 1] == other[size - 1]);
}

// Each takes the value of the member's own kind, which is nearly every value that a save holds, straight from the
// tape; the converter handles the rest.

void ReadSimple(TapeRef value, bool& member) {
    if (value.is_true()) {
        member = true;
    } else if (value.is_false()) {
        member = false;
    } else {
        CustomConverter::ReadSimpleJson(ValueAt(value), member);
    }
}

void ReadSimple(TapeRef value, int& member) {
    if (value.is_int64()) {
        const auto whole = value.next_tape_value<int64_t>();
        if (std::in_range<int>(whole)) return static_cast<void>(member = static_cast<int>(whole));
    }
    CustomConverter::ReadSimpleJson(ValueAt(value), member);
}

void ReadSimple(TapeRef value, int64_t& member) {
    if (value.is_int64()) return static_cast<void>(member = value.next_tape_value<int64_t>());
    CustomConverter::ReadSimpleJson(ValueAt(value), member);
}

/// A whole number in a list of reals is common ("abilityValues": [21.94, 1, 200]).
std::optional<double> RealAt(TapeRef value) {
    if (value.is_double()) return value.next_tape_value<double>();
    if (value.is_int64()) return static_cast<double>(value.next_tape_value<int64_t>());
    return std::nullopt;
}

void ReadSimple(TapeRef value, float& member) {
    if (const auto real = RealAt(value)) return static_cast<void>(member = static_cast<float>(*real));
    CustomConverter::ReadSimpleJson(ValueAt(value), member);
}

void ReadSimple(TapeRef value, double& member) {
    if (const auto real = RealAt(value)) return static_cast<void>(member = *real);
    CustomConverter::ReadSimpleJson(ValueAt(value), member);
}

void ReadSimple(TapeRef value, std::string& member) {
    // A text made apart and moved in costs less than `assign`, which has to allow for overlapping texts.
    if (IsString(value)) return static_cast<void>(member = std::string(TextAt(value)));
    CustomConverter::ReadSimpleJson(ValueAt(value), member);
}

void ReadSimple(TapeRef value, InlineText& member) {
    if (IsString(value)) return static_cast<void>(member = TextAt(value));
    std::string text(member);
    CustomConverter::ReadSimpleJson(ValueAt(value), text);
    member = text;
}

void ReadSimple(TapeRef value, DateTime& member) {
    CustomConverter::ReadSimpleJson(ValueAt(value), member);
}

/// A list of texts is most of a save's texts, and each is made in its place rather than made apart and moved in.
template <class List>
void ReadEntry(TapeRef value, List& list) {
    if constexpr (std::same_as<typename List::value_type, std::string>) {
        if (IsString(value)) return static_cast<void>(list.emplace_back(TextAt(value)));
    }
    ReadSimple(value, list.emplace_back());
}

/// Fills members straight from simdjson's tape. A member that the JSON lacks keeps its default.
class RecordReader : public FieldVisitor {
public:
    explicit RecordReader(JsonValue root) : current(TapeOf(root)) {}

private:
    bool IsReading() const override { return true; }

    void VisitField(std::string_view name, bool& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, int& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, int64_t& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, float& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, double& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, std::string& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, InlineText& member) override { ReadField(name, member); }
    void VisitField(std::string_view name, DateTime& member) override { ReadField(name, member); }
    void VisitSimpleList(std::vector<int>& member) override { ReadList(member); }
    void VisitSimpleList(std::vector<int64_t>& member) override { ReadList(member); }
    void VisitSimpleList(std::vector<float>& member) override { ReadList(member); }
    void VisitSimpleList(std::vector<double>& member) override { ReadList(member); }
    void VisitSimpleList(std::vector<std::string>& member) override { ReadList(member); }
    void VisitSimpleList(std::vector<DateTime>& member) override { ReadList(member); }
    void VisitSimpleList(AnyInlineList<double>& member) override { ReadList(member); }
    void VisitSimpleList(AnyInlineList<std::string>& member) override { ReadList(member); }

    /// A simple value cannot fail the document, so no member's name need be kept for an error.
    template <class Member>
    void ReadField(std::string_view name, Member& member) {
        if (const size_t found = Find(name)) ReadSimple(At(found), member);
    }

    template <class List>
    void ReadList(List& member) {
        member.clear();
        if (IsNull(current)) return;
        Expect(IsArray(current), "a list");
        member.reserve(current.scope_count());
        const size_t close = current.matching_brace_index() - 1;
        for (size_t entry = current.json_index + 1; entry != close;) {
            const TapeRef value = At(entry);
            ReadEntry(value, member);
            entry = NextOnTape(value);
        }
    }

    void Visit(bool& member) override { ReadSimple(current, member); }
    void Visit(int& member) override { ReadSimple(current, member); }
    void Visit(int64_t& member) override { ReadSimple(current, member); }
    void Visit(float& member) override { ReadSimple(current, member); }
    void Visit(double& member) override { ReadSimple(current, member); }
    void Visit(std::string& member) override { ReadSimple(current, member); }
    void Visit(InlineText& member) override { ReadSimple(current, member); }
    void Visit(DateTime& member) override { ReadSimple(current, member); }
    void Visit(Vector3& member) override { CustomConverter::ReadJson(ValueAt(current), member); }
    void Visit(JsonMap& member) override {
        member = HasMapEntries() ? JsonMap(ToOrderedJson(ValueAt(current))) : JsonMap();
    }

    void Visit(QZData& record) override {
        if (IsNull(current)) return;
        Expect(IsObject(current), "a record");
        ReadFields(record);
    }

    /// A record's members are written in the order of its fields, so each search starts after the one found last.
    void ReadFields(QZData& record, const RecordPlan* plan = nullptr) {
        const size_t outerFirst = std::exchange(first, current.json_index + 1);
        const size_t outerNext = std::exchange(next, first);
        const size_t outerEnd = std::exchange(end, current.matching_brace_index() - 1);
        // The hint comes first, and is no field.
        if (next != end && KeyEquals(next, kTypeHintMember)) next = NextMember(next);
        plan ? ReadPlanned(record, *plan) : record.Fields(*this);
        first = outerFirst;
        next = outerNext;
        end = outerEnd;
    }

    /// Reads each member just as the visit of the type's `Fields` would, in the same order.
    void ReadPlanned(QZData& record, const RecordPlan& plan) {
        using enum RecordPlan::Kind;
        char* const base = reinterpret_cast<char*>(&record);
        for (const RecordPlan::Member& member : plan.members) {
            const size_t found = Find(member.name);
            if (!found) continue;
            void* const place = base + member.offset;
            switch (member.kind) {
                case Bool: ReadSimple(At(found), *static_cast<bool*>(place)); break;
                case Int: ReadSimple(At(found), *static_cast<int*>(place)); break;
                case Int64: ReadSimple(At(found), *static_cast<int64_t*>(place)); break;
                case Float: ReadSimple(At(found), *static_cast<float*>(place)); break;
                case Double: ReadSimple(At(found), *static_cast<double*>(place)); break;
                case Text: ReadSimple(At(found), *static_cast<std::string*>(place)); break;
                case Inline: ReadSimple(At(found), *static_cast<InlineText*>(place)); break;
                case Date: ReadSimple(At(found), *static_cast<DateTime*>(place)); break;
                case Ints: ReadListAt(found, member.name, *static_cast<std::vector<int>*>(place)); break;
                case Int64s: ReadListAt(found, member.name, *static_cast<std::vector<int64_t>*>(place)); break;
                case Floats: ReadListAt(found, member.name, *static_cast<std::vector<float>*>(place)); break;
                case Doubles: ReadListAt(found, member.name, *static_cast<std::vector<double>*>(place)); break;
                case Texts: ReadListAt(found, member.name, *static_cast<std::vector<std::string>*>(place)); break;
                case Dates: ReadListAt(found, member.name, *static_cast<std::vector<DateTime>*>(place)); break;
                case InlineDoubles: ReadListAt(found, member.name, *static_cast<AnyInlineList<double>*>(place)); break;
                case InlineTexts:
                    ReadListAt(found, member.name, *static_cast<AnyInlineList<std::string>*>(place));
                    break;
            }
        }
    }

    template <class List>
    void ReadListAt(size_t found, std::string_view name, List& member) {
        const std::string_view outerName = std::exchange(memberName, name);
        const TapeRef outer = std::exchange(current, At(found));
        ReadList(member);
        current = outer;
        memberName = outerName;
    }

    /// Made from the first record of a type that this thread reads, since making a record of its own could take
    /// an id. Null for a type that has no plan.
    const RecordPlan* PlanOf(const RecordRegistry::Entry& type, QZData& record) {
        if (&type == lastPlanned) return lastPlan;
        thread_local std::unordered_map<const RecordRegistry::Entry*, std::optional<RecordPlan>> plans;
        auto found = plans.find(&type);
        if (found == plans.end()) found = plans.emplace(&type, RecordPlan::Of(record, type.size)).first;
        lastPlanned = &type;
        lastPlan = found->second ? &*found->second : nullptr;
        return lastPlan;
    }

    void Field(std::string_view name, FunctionRef<void()> visitValue) override {
        const size_t found = Find(name);
        if (!found) return;
        const std::string_view outerName = std::exchange(memberName, name);
        Descend(At(found), visitValue);
        memberName = outerName;
    }

    /// Where the value of the member with this name is on the tape, or 0, where no value can be.
    [[gnu::always_inline]] size_t Find(std::string_view name) {
        if (next != end && KeyEquals(next, name)) return Take(next);
        return FindElsewhere(name);
    }

    size_t FindElsewhere(std::string_view name) {
        if (next != end) {
            for (size_t key = NextMember(next); key != end; key = NextMember(key)) {
                if (KeyEquals(key, name)) return Take(key);
            }
        }
        for (size_t key = first; key != next; key = NextMember(key)) {
            if (KeyEquals(key, name)) return Take(key);
        }
        return 0;
    }

    size_t Take(size_t key) {
        next = NextMember(key);
        return key + 1;
    }

    TapeRef At(size_t index) const { return {current.doc, index}; }

    bool KeyEquals(size_t key, std::string_view name) const {
        const TapeRef text = At(key);
        return text.get_string_length() == name.size() && StartsWith(text.get_c_str(), name);
    }

    /// A member is its key and then its value.
    size_t NextMember(size_t key) const { return NextOnTape(At(key + 1)); }

    void VisitEnum(int& number, const EnumTable& table) override {
        if (!IsString(current)) return Visit(number);
        int flags = 0;
        for (const auto piece : std::views::split(TextAt(current), std::string_view(", "))) {
            const std::string_view name(piece.begin(), piece.end());
            const auto found =
                std::ranges::find_if(table, [&](auto each) { return EqualsIgnoringCase(each.name, name); });
            if (found == table.end()) return Visit(number);
            flags |= found->value;
        }
        number = flags;
    }

    void VisitPointer(QZData*, const std::type_info& declared, Assign assign) override {
        if (IsNull(current)) {
            assign(nullptr);
            return;
        }
        Expect(IsObject(current), "a record");
        const RecordRegistry::Entry& type = HintedType(declared);
        auto record = type.create();
        // The member owns the record from here on.
        QZData& fields = *record;
        if (!assign(std::move(record))) Fail("a " + type.name + " does not belong here");
        ReadFields(fields, PlanOf(type, fields));
    }

    bool VisitPresence(bool) override { return !IsNull(current); }

    void VisitList(size_t, FunctionRef<void(size_t)> visitEntry) override {
        if (IsNull(current)) return;
        Expect(IsArray(current), "a list");
        const size_t close = current.matching_brace_index() - 1;
        size_t index = 0;
        for (size_t entry = current.json_index + 1; entry != close;) {
            const TapeRef value = At(entry);
            Descend(value, [&] { visitEntry(index++); });
            entry = NextOnTape(value);
        }
    }

    void VisitMap(size_t, NextKey, VisitEntry visitEntry) override {
        if (!HasMapEntries()) return;
        const size_t close = current.matching_brace_index() - 1;
        for (size_t key = current.json_index + 1; key != close; key = NextMember(key)) {
            Descend(At(key + 1), [&] { visitEntry(TextAt(At(key))); });
        }
    }

    /// Some servers cannot tell an empty map from an empty list, so either will do.
    bool HasMapEntries() const {
        if (IsNull(current) || (IsArray(current) && current.scope_count() == 0)) return false;
        Expect(IsObject(current), "a map");
        return current.scope_count() > 0;
    }

    const RecordRegistry::Entry& HintedType(const std::type_info& declared) {
        const size_t close = current.matching_brace_index() - 1;
        size_t key = current.json_index + 1;
        while (key != close && !KeyEquals(key, kTypeHintMember)) key = NextMember(key);
        if (key == close) return RecordRegistry::Of(declared);
        const TapeRef hint = At(key + 1);
        const std::string_view text = IsString(hint) ? TextAt(hint) : std::string_view();
        // A list of records names one type again and again.
        if (lastHinted && text.size() == lastHint.size() && StartsWith(text.data(), lastHint)) return *lastHinted;
        const auto* type = IsString(hint) ? RecordRegistry::FindByHint(text) : nullptr;
        if (!type) Fail("unknown type " + simdjson::minify(ValueAt(hint)));
        lastHint = text;
        lastHinted = type;
        return *type;
    }

    void Descend(TapeRef value, FunctionRef<void()> visitValue) {
        const TapeRef outer = std::exchange(current, value);
        visitValue();
        current = outer;
    }

    void Expect(bool holds, std::string_view shape) const {
        if (!holds) Fail(fmt::format("expected {}, found {}", shape, TypeName(ValueAt(current))));
    }

    size_t ListLength() const override { return IsArray(current) ? current.scope_count() : 0; }
    /// No more than an object's width, which the limits bound.
    size_t MapLength() const override { return IsObject(current) ? current.scope_count() : 0; }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw RecordError(fmt::format("{}: {}", memberName, problem));
    }

    TapeRef current;
    /// The record being read, as places on the tape: its first member's key, the key where the search for its next
    /// field starts, and its end.
    size_t first = 0;
    size_t next = 0;
    size_t end = 0;
    std::string_view memberName = "document";
    /// The hint read last, and the type that it named.
    std::string_view lastHint;
    const RecordRegistry::Entry* lastHinted = nullptr;
    /// The type whose plan was asked for last, and that plan.
    const RecordRegistry::Entry* lastPlanned = nullptr;
    const RecordPlan* lastPlan = nullptr;
};

}  // namespace

void ReadVisited(const Json& json, VisitRoot root) {
    ParseVisited(ToCompactJson(json), root);
}

void ParseVisited(JsonBytes text, VisitRoot root) {
    const auto parser = JsonParser::Borrow();
    std::optional<RecordArena> arena;
    if (text.text.size() >= RecordArena::kShortestText) arena.emplace();
    const auto json = parser->Parse(text);
    if (!json) throw RecordError("The text is not JSON");
    RecordReader reader(*json);
    root(reader);
}
