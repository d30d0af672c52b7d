#include "platform/codec/JsonText.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

using Limits = UntrustedJsonLimits;

/// Linear in the text, whatever it holds.
bool IsWithinLimits(std::string_view text) {
    std::vector<size_t> memberCounts;
    size_t work = 1;
    bool isInString = false;
    for (size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (letter == '"') {
            isInString = !isInString;
        } else if (isInString) {
            if (letter == '\\') ++index;
        } else if (letter == '{' || letter == '[') {
            if (memberCounts.size() == Limits::kMaxDepth) return false;
            memberCounts.push_back(0);
        } else if (letter == '}' || letter == ']') {
            if (memberCounts.empty()) return false;
            memberCounts.pop_back();
        } else if (letter == ':') {
            if (memberCounts.empty() || ++memberCounts.back() > Limits::kMaxMembers) return false;
            work += memberCounts.back();
        } else if (letter == ',') {
            ++work;
        } else {
            continue;
        }
        if (work > Limits::kMaxWork) return false;
    }
    return true;
}

}  // namespace

std::optional<Json> ParseUntrustedJson(std::string_view text) {
    if (!IsWithinLimits(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string ToCompactJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
