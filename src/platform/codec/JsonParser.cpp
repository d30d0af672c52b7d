#include "platform/codec/JsonParser.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using simdjson::dom::element_type;

/// A parser that has read a large text gives its memory back, rather than keeping it for the life of the thread.
constexpr size_t kKeptCapacity = 1 << 20;

using Limits = UntrustedJsonLimits;

// simdjson's tape: one word a value, whose top byte tells its kind; a number takes a second word, and the word that
// opens a container holds its count (saturated) and where it ends.
constexpr uint64_t kCountMask = simdjson::internal::JSON_COUNT_MASK;

uint64_t KindOf(uint64_t word) {
    return word >> 56;
}

size_t AfterValue(const uint64_t* tape, size_t at) {
    switch (KindOf(tape[at])) {
        case '[':
        case '{': return static_cast<uint32_t>(tape[at]);
        case 'l':
        case 'u':
        case 'd': return at + 2;
        default: return at + 1;
    }
}

/// The entries of the container that opens at `at`, counted one by one where the tape's count is saturated.
size_t EntriesOf(const uint64_t* tape, size_t at) {
    const size_t count = (tape[at] >> 32) & kCountMask;
    if (count < kCountMask) return count;
    const size_t close = static_cast<uint32_t>(tape[at]) - 1;
    size_t counted = 0;
    for (size_t entry = at + 1; entry < close; ++counted) {
        // An object's member is its key and then its value.
        if (KindOf(tape[at]) == '{') ++entry;
        entry = AfterValue(tape, entry);
    }
    return counted;
}

/// What reading the document into an ordered tree would take, as `Limits::kMaxWork` counts it: for each member the
/// number of members up to it in its object, and the commas between entries. None when an object is too wide. One
/// pass over the tape, since nothing depends on where a container sits.
std::optional<size_t> WorkOf(const simdjson::dom::document& document) {
    const uint64_t* tape = document.tape.get();
    // The root's word holds where the tape ends.
    const size_t end = tape[0] & simdjson::internal::JSON_VALUE_MASK;
    size_t work = 1;
    for (size_t at = 1; at < end; ++at) {
        switch (KindOf(tape[at])) {
            case '{': {
                const size_t members = EntriesOf(tape, at);
                if (members > Limits::kMaxMembers) return std::nullopt;
                work += members * (members + 1) / 2 + (members > 1 ? members - 1 : 0);
                break;
            }
            case '[': {
                const size_t entries = EntriesOf(tape, at);
                work += entries > 1 ? entries - 1 : 0;
                break;
            }
            case 'l':
            case 'u':
            case 'd': ++at; break;
            default: break;
        }
    }
    return work;
}

void Build(JsonValue value, Json& out) {
    switch (value.type()) {
        case element_type::ARRAY:
            out = Json::array();
            for (const JsonValue entry : simdjson::dom::array(value)) Build(entry, out.emplace_back());
            return;
        case element_type::OBJECT:
            out = Json::object();
            for (const auto member : simdjson::dom::object(value)) Build(member.value, out[member.key]);
            return;
        case element_type::INT64: out = int64_t(value); return;
        case element_type::UINT64: out = uint64_t(value); return;
        case element_type::DOUBLE: out = double(value); return;
        case element_type::STRING: out = std::string_view(value); return;
        case element_type::BOOL: out = bool(value); return;
        case element_type::NULL_VALUE: break;
    }
    out = nullptr;
}

}  // namespace

std::shared_ptr<JsonParser> JsonParser::Borrow() {
    thread_local std::vector<std::unique_ptr<JsonParser>> idle;
    if (idle.empty()) {
        idle.push_back(std::make_unique<JsonParser>());
        if (idle.back()->parser.allocate(0, Limits::kMaxDepth)) throw std::bad_alloc();
    }
    JsonParser* parser = idle.back().release();
    idle.pop_back();
    return std::shared_ptr<JsonParser>(parser, [](JsonParser* returned) {
        std::unique_ptr<JsonParser> kept(returned);
        // A smaller capacity would shrink only the parser's indexes; its document would keep the tape of the
        // largest text. So such a parser goes whole.
        if (kept->parser.capacity() > kKeptCapacity) return;
        idle.push_back(std::move(kept));
    });
}

std::optional<JsonValue> JsonParser::Parse(std::string_view text, size_t maxWork) {
    JsonValue root;
    if (parser.parse(text.data(), text.size()).get(root)) return std::nullopt;
    const auto work = WorkOf(parser.doc);
    if (!work || *work > maxWork) return std::nullopt;
    return root;
}

Json ToOrderedJson(JsonValue value) {
    Json json;
    Build(value, json);
    return json;
}

std::string_view TypeName(JsonValue value) {
    switch (value.type()) {
        case element_type::ARRAY: return "array";
        case element_type::OBJECT: return "object";
        case element_type::INT64:
        case element_type::UINT64:
        case element_type::DOUBLE: return "number";
        case element_type::STRING: return "string";
        case element_type::BOOL: return "boolean";
        case element_type::NULL_VALUE: break;
    }
    return "null";
}
