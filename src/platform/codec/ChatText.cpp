/*
 * Joins a chat line's fields with bars and splits a line at each bar.
 */
#include "platform/codec/ChatText.h"

#include <algorithm>

#include <fmt/format.h>

namespace chattext {
namespace {

constexpr char kSeparator = '|';

}  // namespace

// Only `text` is cleaned, so `time` and `kind` must come without a bar.
std::string Join(std::string_view time, std::string_view kind, std::string text, int64_t id) {
    std::ranges::replace(text, kSeparator, ' ');
    return fmt::format("{0}|{1}|{2}|{3}", time, kind, text, id);
}

std::vector<std::string> Fields(std::string_view text) {
    // Starting with one empty field makes "a||b" three fields and "" one.
    std::vector<std::string> fields(1);
    for (const char letter : text) {
        if (letter == kSeparator) {
            fields.emplace_back();
        } else {
            fields.back() += letter;
        }
    }
    return fields;
}

}  // namespace chattext
