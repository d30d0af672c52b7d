#include "platform/codec/JsonParser.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using simdjson::dom::element_type;

/// A parser that has read a large text gives its memory back, rather than keeping it for the life of the thread.
constexpr size_t kKeptCapacity = 1 << 20;

bool IsWide(simdjson::dom::object object) {
    return object.size() > JsonParser::kMaxMembers;
}

bool Build(JsonValue value, Json& out) {
    switch (value.type()) {
        case element_type::ARRAY:
            out = Json::array();
            for (const JsonValue entry : simdjson::dom::array(value)) {
                if (!Build(entry, out.emplace_back())) return false;
            }
            return true;
        case element_type::OBJECT:
            if (IsWide(value)) return false;
            out = Json::object();
            for (const auto member : simdjson::dom::object(value)) {
                if (!Build(member.value, out[member.key])) return false;
            }
            return true;
        case element_type::INT64: out = int64_t(value); return true;
        case element_type::UINT64: out = uint64_t(value); return true;
        case element_type::DOUBLE: out = double(value); return true;
        case element_type::STRING: out = std::string_view(value); return true;
        case element_type::BOOL: out = bool(value); return true;
        case element_type::NULL_VALUE: break;
    }
    out = nullptr;
    return true;
}

}  // namespace

std::shared_ptr<JsonParser> JsonParser::Borrow() {
    thread_local std::vector<std::unique_ptr<JsonParser>> idle;
    if (idle.empty()) {
        idle.push_back(std::make_unique<JsonParser>());
        if (idle.back()->parser.allocate(0, kMaxDepth)) throw std::bad_alloc();
    }
    JsonParser* parser = idle.back().release();
    idle.pop_back();
    return std::shared_ptr<JsonParser>(parser, [](JsonParser* returned) {
        std::unique_ptr<JsonParser> kept(returned);
        if (kept->parser.capacity() > kKeptCapacity && kept->parser.allocate(0, kMaxDepth)) return;
        idle.push_back(std::move(kept));
    });
}

std::optional<JsonValue> JsonParser::Parse(std::string_view text) {
    JsonValue root;
    if (parser.parse(text.data(), text.size()).get(root)) return std::nullopt;
    return root;
}

std::optional<Json> ToOrderedJson(JsonValue value) {
    Json json;
    if (!Build(value, json)) return std::nullopt;
    return json;
}

bool IsWithinMembers(JsonValue value) {
    return !value.is_object() || !IsWide(value);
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
