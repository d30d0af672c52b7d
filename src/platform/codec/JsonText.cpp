#include "platform/codec/JsonText.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

constexpr size_t kMaxDepth = 64;
/// An ordered object finds its keys one by one, so reading it takes the square of their number.
constexpr size_t kMaxMembers = 4096;

bool IsWithinLimits(std::string_view text) {
    std::vector<size_t> memberCounts;
    bool isInString = false;
    for (size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (letter == '"') {
            isInString = !isInString;
        } else if (isInString) {
            if (letter == '\\') ++index;
        } else if (letter == '{' || letter == '[') {
            if (memberCounts.size() == kMaxDepth) return false;
            memberCounts.push_back(0);
        } else if (letter == '}' || letter == ']') {
            if (memberCounts.empty()) return false;
            memberCounts.pop_back();
        } else if (letter == ':') {
            if (memberCounts.empty() || ++memberCounts.back() > kMaxMembers) return false;
        }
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
