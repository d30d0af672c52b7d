#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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

constexpr uint64_t kValueMask = simdjson::internal::JSON_VALUE_MASK;

tape_type KindOf(uint64_t word) {
    return static_cast<tape_type>(word >> 56);
}

/// Where the value after the one whose first word is `word`, at `at`, starts on the tape; as `NextOnTape`, for a
/// word already loaded.
size_t After(size_t at, uint64_t word) {
    switch (KindOf(word)) {
        case tape_type::START_ARRAY:
        case tape_type::START_OBJECT: return static_cast<uint32_t>(word);
        case tape_type::INT64:
        case tape_type::UINT64:
        case tape_type::DOUBLE: return at + 2;
        default: return at + 1;
    }
}

/// A member's name as simdjson keeps the text of a key: its length in four bytes, then its letters. Compared with
/// those bytes in words of eight, the first of which holds the length, a name of up to four letters takes one
/// comparison and one of up to twelve two.
class TapeName {
public:
    explicit TapeName(std::string_view name)
        : size(kLengthBytes + name.size()), bytes(std::max(size, sizeof(uint64_t)), '\0') {
        static_assert(std::endian::native == std::endian::little, "a short name's mask keeps its first bytes");
        const auto length = static_cast<uint32_t>(name.size());
        std::memcpy(bytes.data(), &length, kLengthBytes);
        std::ranges::copy(name, bytes.begin() + kLengthBytes);
        first = Word(bytes.data());
        last = Word(bytes.data() + bytes.size() - sizeof(uint64_t));
        firstMask = size < sizeof(uint64_t) ? (uint64_t{1} << (8 * size)) - 1 : ~uint64_t{0};
    }

    /// `text` is where simdjson keeps a key. A whole word is read from it even for a shorter name, which the room
    /// that simdjson leaves after its texts allows.
    [[gnu::always_inline]] bool Matches(const char* text) const {
        if (size <= sizeof(uint64_t)) return ((Word(text) ^ first) & firstMask) == 0;
        if (Word(text) != first || Word(text + size - sizeof(uint64_t)) != last) return false;
        for (size_t at = sizeof(uint64_t); at + sizeof(uint64_t) < size; at += sizeof(uint64_t)) {
            if (Word(text + at) != Word(bytes.data() + at)) return false;
        }
        return true;
    }

private:
    static constexpr size_t kLengthBytes = sizeof(uint32_t);

    size_t size;
    std::string bytes;
    uint64_t first;
    uint64_t last;
    uint64_t firstMask;
};

/// A type's plan as the reader follows it: each member's name also as the tape holds it.
struct TapePlan {
    struct Member {
        TapeName key;
        std::string_view name;
        RecordPlan::Kind kind;
        ptrdiff_t offset;
    };

    /// The names are viewed where the plan holds them, so a `TapePlan` stays where it is made.
    explicit TapePlan(RecordPlan from) : plan(std::move(from)) {
        members.reserve(plan.members.size());
        for (const auto& [name, kind, offset] : plan.members) members.push_back({TapeName(name), name, kind, offset});
    }

    TapePlan(const TapePlan&) = delete;
    TapePlan& operator=(const TapePlan&) = delete;

    /// Holds the names that `members` views.
    RecordPlan plan;
    std::vector<Member> members;
};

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

/// A document's tape, and the texts that its words point into.
struct TapeWords {
    explicit TapeWords(const simdjson::dom::document& document)
        : tape(document.tape.get()), texts(reinterpret_cast<const char*>(document.string_buf.get())) {}

    /// The text of a word that is a text's.
    std::string_view TextFrom(uint64_t word) const {
        const char* const text = texts + (word & kValueMask);
        uint32_t length;
        std::memcpy(&length, text, sizeof length);
        return {text + sizeof length, length};
    }

    const uint64_t* tape;
    const char* texts;
};

/// The longest text that a `std::string` keeps within itself, as most of a save's texts are.
constexpr size_t kStringRoom = std::string().capacity();
static_assert(kStringRoom <= simdjson::SIMDJSON_PADDING, "simdjson leaves at least its padding after each text");

// A text as short as that, which simdjson keeps, becomes a string as a copy of the string's whole room, cut to the
// text's length: a copy of a length known here is two moves, where one of the text's own length, which a string's
// making, moving and `assign` all take, calls `memcpy`.

/// Makes the member the text, whatever it held.
[[gnu::always_inline]] inline void SetText(std::string& member, std::string_view text) {
    if (text.size() > kStringRoom) {
        // Made apart and moved in, which costs less than `assign`, as that has to allow for overlapping texts.
        member = std::string(text);
        return;
    }
    // Cannot throw, since the text takes no block.
    std::destroy_at(&member);
    std::construct_at(&member, text.data(), kStringRoom)->resize(text.size());
}

// Each takes the value at `at`, whose first word is `word`, when it is of the member's own kind, as nearly every
// value that a save holds is, and tells whether it did; the converter takes the rest. They are kept inline, as the
// reader takes nearly every value by them.

[[gnu::always_inline]] inline bool TakeOwnKind(const TapeWords&, size_t, uint64_t word, bool& member) {
    const bool isTrue = KindOf(word) == tape_type::TRUE_VALUE;
    if (!isTrue && KindOf(word) != tape_type::FALSE_VALUE) return false;
    member = isTrue;
    return true;
}

template <class Whole>
requires std::same_as<Whole, int> || std::same_as<Whole, int64_t>
[[gnu::always_inline]] inline bool TakeOwnKind(const TapeWords& words, size_t at, uint64_t word, Whole& member) {
    if (KindOf(word) != tape_type::INT64) return false;
    const auto whole = std::bit_cast<int64_t>(words.tape[at + 1]);
    if (!std::in_range<Whole>(whole)) return false;
    member = static_cast<Whole>(whole);
    return true;
}

/// A whole number in a list of reals is common ("abilityValues": [21.94, 1, 200]).
template <class Real>
requires std::same_as<Real, float> || std::same_as<Real, double>
[[gnu::always_inline]] inline bool TakeOwnKind(const TapeWords& words, size_t at, uint64_t word, Real& member) {
    if (KindOf(word) == tape_type::DOUBLE) {
        member = static_cast<Real>(std::bit_cast<double>(words.tape[at + 1]));
    } else if (KindOf(word) == tape_type::INT64) {
        member = static_cast<Real>(static_cast<double>(std::bit_cast<int64_t>(words.tape[at + 1])));
    } else {
        return false;
    }
    return true;
}

[[gnu::always_inline]] inline bool TakeOwnKind(const TapeWords& words, size_t, uint64_t word, std::string& member) {
    if (KindOf(word) != tape_type::STRING) return false;
    SetText(member, words.TextFrom(word));
    return true;
}

[[gnu::always_inline]] inline bool TakeOwnKind(const TapeWords& words, size_t, uint64_t word, InlineText& member) {
    if (KindOf(word) != tape_type::STRING) return false;
    member = words.TextFrom(word);
    return true;
}

/// A date is always a text to be parsed.
[[gnu::always_inline]] inline bool TakeOwnKind(const TapeWords&, size_t, uint64_t, DateTime&) {
    return false;
}

/// Reads a value of another kind than its member's.
template <class Member>
void Convert(TapeRef value, Member& member) {
    CustomConverter::ReadSimpleJson(ValueAt(value), member);
}

void Convert(TapeRef value, InlineText& member) {
    std::string text(member);
    CustomConverter::ReadSimpleJson(ValueAt(value), text);
    member = text;
}

template <class Member>
void ReadSimple(TapeRef value, Member& member) {
    const TapeWords words(*value.doc);
    if (!TakeOwnKind(words, value.json_index, words.tape[value.json_index], member)) Convert(value, member);
}

/// Fills members straight from simdjson's tape. A member that the JSON lacks keeps its default.
class RecordReader : public FieldVisitor {
public:
    explicit RecordReader(JsonValue root) : current(TapeOf(root)), words(*current.doc) {}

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
        FillList(current.json_index, words.tape[current.json_index], member);
    }

    /// Reads the list that opens at `open` with `word`.
    template <class List>
    void FillList(size_t open, uint64_t word, List& member) {
        member.clear();
        member.reserve((word >> 32) & simdjson::internal::JSON_COUNT_MASK);
        const size_t close = static_cast<uint32_t>(word) - 1;
        for (size_t entry = open + 1; entry != close;) entry = ReadEntry(entry, member);
    }

    /// Reads the entry at `at` onto the end of the list, and gives where the next one starts. An entry of the list's
    /// own kind, as nearly every one is, is taken here; a text is made in its place rather than made apart and moved
    /// in, since lists of texts are most of a save's texts.
    template <class List>
    size_t ReadEntry(size_t at, List& list) {
        const uint64_t word = words.tape[at];
        if constexpr (std::same_as<typename List::value_type, std::string>) {
            if (KindOf(word) == tape_type::STRING) {
                const std::string_view text = words.TextFrom(word);
                if (text.size() > kStringRoom) {
                    list.emplace_back(text);
                } else {
                    // As `SetText` makes a short text.
                    list.emplace_back(text.data(), kStringRoom).resize(text.size());
                }
                return at + 1;
            }
        }
        ReadPlain(at, word, list.emplace_back());
        return After(at, word);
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
    void ReadFields(QZData& record, const TapePlan* plan = nullptr) {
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

    /// Reads each member just as the visit of the type's `Fields` would, in the same order. A value of the member's
    /// own kind, as nearly every one is, is taken here, and any other goes where the visit sends it.
    void ReadPlanned(QZData& record, const TapePlan& plan) {
        using enum RecordPlan::Kind;
        char* const base = reinterpret_cast<char*>(&record);
        // Kept here, where no call can change it, and handed back to `FindElsewhere` when it looks further.
        size_t following = next;
        const size_t last = end;
        for (const TapePlan::Member& member : plan.members) {
            // As `Find` looks: first at the member after the one found last.
            size_t found;
            if (following != last && member.key.Matches(words.texts + (words.tape[following] & kValueMask))) {
                found = following + 1;
            } else {
                next = following;
                found = FindElsewhere(member.name);
                if (!found) continue;
            }
            const uint64_t word = words.tape[found];
            following = After(found, word);
            void* const place = base + member.offset;
            switch (member.kind) {
                case Bool: ReadPlain(found, word, *static_cast<bool*>(place)); break;
                case Int: ReadPlain(found, word, *static_cast<int*>(place)); break;
                case Int64: ReadPlain(found, word, *static_cast<int64_t*>(place)); break;
                case Float: ReadPlain(found, word, *static_cast<float*>(place)); break;
                case Double: ReadPlain(found, word, *static_cast<double*>(place)); break;
                case Text: ReadPlain(found, word, *static_cast<std::string*>(place)); break;
                case Inline: ReadPlain(found, word, *static_cast<InlineText*>(place)); break;
                case Date: ReadPlain(found, word, *static_cast<DateTime*>(place)); break;
                case Ints: ReadListAt(found, word, member.name, *static_cast<std::vector<int>*>(place)); break;
                case Int64s: ReadListAt(found, word, member.name, *static_cast<std::vector<int64_t>*>(place)); break;
                case Floats: ReadListAt(found, word, member.name, *static_cast<std::vector<float>*>(place)); break;
                case Doubles: ReadListAt(found, word, member.name, *static_cast<std::vector<double>*>(place)); break;
                case Texts: ReadListAt(found, word, member.name, *static_cast<std::vector<std::string>*>(place)); break;
                case Dates: ReadListAt(found, word, member.name, *static_cast<std::vector<DateTime>*>(place)); break;
                case InlineDoubles:
                    ReadListAt(found, word, member.name, *static_cast<AnyInlineList<double>*>(place));
                    break;
                case InlineTexts:
                    ReadListAt(found, word, member.name, *static_cast<AnyInlineList<std::string>*>(place));
                    break;
            }
        }
        next = following;
    }

    /// As `ReadSimple`, for a value whose first word is loaded already.
    template <class Member>
    void ReadPlain(size_t at, uint64_t word, Member& member) {
        if (!TakeOwnKind(words, at, word, member)) Convert(At(at), member);
    }

    template <class List>
    void ReadListAt(size_t at, uint64_t word, std::string_view name, List& member) {
        if (KindOf(word) == tape_type::START_ARRAY) return FillList(at, word, member);
        // Null, or a value of another shape, which the error names.
        const std::string_view outerName = std::exchange(memberName, name);
        const TapeRef outer = std::exchange(current, At(at));
        ReadList(member);
        current = outer;
        memberName = outerName;
    }

    /// Made from the first record of a type that this thread reads, since making a record of its own could take
    /// an id. Null for a type that has no plan.
    const TapePlan* PlanOf(const RecordRegistry::Entry& type, QZData& record) {
        if (&type == lastPlanned) return lastPlan;
        thread_local std::unordered_map<const RecordRegistry::Entry*, std::unique_ptr<const TapePlan>> plans;
        auto found = plans.find(&type);
        if (found == plans.end()) {
            auto plan = RecordPlan::Of(record, type.size);
            found = plans.emplace(&type, plan ? std::make_unique<const TapePlan>(std::move(*plan)) : nullptr).first;
        }
        lastPlanned = &type;
        lastPlan = found->second.get();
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
    const TapeWords words;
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
    const TapePlan* lastPlan = nullptr;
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
