/*
 * Turns a peer's text into an editable DOM through the thread's borrowed parser, and writes such a
 * DOM back as text.
 */
#include "platform/codec/JsonText.h"

#include <nlohmann/json.hpp>

#include "platform/codec/JsonParser.h"

using Json = nlohmann::ordered_json;

std::optional<Json> ParseUntrustedJson(std::string_view text, size_t maxWork) {
    // `value` points into this parser's memory, so the handle must live until the copy is made.
    const auto parser = JsonParser::Borrow();
    const auto value = parser->Parse(text, maxWork);
    if (!value) return std::nullopt;
    return ToOrderedJson(*value);
}

std::string ToCompactJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
