#include "platform/codec/JsonParser.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using simdjson::dom::element_type;

/// A parser that has read a large text gives its memory back, rather than keeping it for the life of the thread.
constexpr size_t kKeptCapacity = 1 << 20;

using Limits = UntrustedJsonLimits;

bool IsContainer(JsonValue value) {
    const element_type type = value.type();
    return type == element_type::ARRAY || type == element_type::OBJECT;
}

/// Adds what reading the container into an ordered tree would take, as `Limits::kMaxWork` counts it; false as soon
/// as an object is too wide or the work more than `maxWork`. Only containers are visited, since a simple value costs
/// one.
bool AddWork(JsonValue container, size_t& work, size_t maxWork) {
    size_t count = 0;
    if (container.type() == element_type::ARRAY) {
        for (const JsonValue entry : simdjson::dom::array(container)) {
            if (IsContainer(entry) && !AddWork(entry, work, maxWork)) return false;
            ++count;
        }
    } else {
        for (const auto member : simdjson::dom::object(container)) {
            if (++count > Limits::kMaxMembers) return false;
            work += count;
            if (IsContainer(member.value) && !AddWork(member.value, work, maxWork)) return false;
        }
    }
    // The commas between the entries.
    if (count > 1) work += count - 1;
    return work <= maxWork;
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
    size_t work = 1;
    if (parser.parse(text.data(), text.size()).get(root) || (IsContainer(root) && !AddWork(root, work, maxWork))) {
        return std::nullopt;
    }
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
