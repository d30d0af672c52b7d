#pragma once

// Records, and anything else that a `FieldVisitor` can visit, as JSON.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/net/FieldVisitor.h"
#include "platform/codec/JsonText.h"

enum class JsonStyle {
    /// One line without type hints: request bodies and realtime messages.
    Compact,
    /// Indented, with a "__type" hint in every record: saves and the local store.
    Document,
};

constexpr std::string_view kTypeHintMember = "__type";

using VisitRoot = FunctionRef<void(FieldVisitor&)>;
std::string WriteVisited(JsonStyle style, VisitRoot root);
void ReadVisited(const nlohmann::ordered_json& json, VisitRoot root);
void ParseVisited(JsonBytes text, VisitRoot root);

template <class Value>
std::string ToJsonText(const Value& value, JsonStyle style = JsonStyle::Compact) {
    // One field list serves both directions, so it is not const; the writer changes nothing.
    return WriteVisited(style, [&](FieldVisitor& visitor) { visitor.Visit(const_cast<Value&>(value)); });
}

/// `FromJson<std::vector<std::shared_ptr<Rank>>>(json)`. Throws `RecordError` when a list, map or record is
/// something else, or when a type hint is unknown or does not fit.
template <class Value>
Value FromJson(const nlohmann::ordered_json& json) {
    Value value{};
    ReadVisited(json, [&](FieldVisitor& visitor) { visitor.Visit(value); });
    return value;
}

/// As `FromJson`; a text that is not JSON throws `RecordError` too.
template <class Value>
Value FromJsonText(JsonBytes text) {
    Value value{};
    ParseVisited(text, [&](FieldVisitor& visitor) { visitor.Visit(value); });
    return value;
}
