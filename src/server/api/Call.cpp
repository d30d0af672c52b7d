/*
 * Checks single members of a request body and cleans the text that players write. The checks look
 * a member up with MemberOf, so an absent one arrives as null, and they throw a BadRequest refusal
 * that names the member and its limits. PlayerText strips tags and invisible characters before it
 * trims. RequireDiskRoom looks at the server's disk instead of the body.
 */
#include "server/api/Call.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/codec/Unicode.h"

namespace server {
namespace {

[[noreturn]] void RefuseWholeNumber(std::string_view name, int64_t min, int64_t max) {
    throw Refusal(Code::BadRequest, fmt::format("\"{}\" must be a whole number from {} to {}", name, min, max));
}

}  // namespace

std::string CheckedText(const Json& object, std::string_view name, size_t maxBytes) {
    const Json& member = MemberOf(object, name);
    if (member.is_null()) return "";
    // The limit counts bytes and not letters: in UTF-8, 256 bytes hold 85 Korean syllables of
    // three bytes each.
    if (!member.is_string() || member.get_ref<const std::string&>().size() > maxBytes) {
        throw Refusal(Code::BadRequest, fmt::format("\"{}\" must be a text of at most {} bytes", name, maxBytes));
    }
    return member;
}

int64_t CheckedInteger(const Json& object, std::string_view name, int64_t min, int64_t max) {
    // A text, a missing member, 1.0 and a number out of range all come back as none, so one
    // message serves them.
    const auto number = IntegerIn(MemberOf(object, name), min, max);
    if (!number) RefuseWholeNumber(name, min, max);
    return *number;
}

int64_t CheckedWithin(std::string_view name, int64_t value, int64_t min, int64_t max) {
    if (value < min || value > max) RefuseWholeNumber(name, min, max);
    return value;
}

double CheckedNumber(const Json& object, std::string_view name, double min, double max) {
    const Json& member = MemberOf(object, name);
    // Comparisons with NaN are false, so it is refused too.
    if (!member.is_number() || !(member.get<double>() >= min && member.get<double>() <= max)) {
        throw Refusal(Code::BadRequest, fmt::format("\"{}\" must be a number from {} to {}", name, min, max));
    }
    return member;
}

std::string CheckedPlayerText(const Json& object, std::string_view name, size_t maxBytes) {
    return PlayerText(CheckedText(object, name, maxBytes));
}

std::string PlayerText(std::string_view sent) {
    // Stripped first, since removing a tag at either end can uncover spaces that the trimming must
    // still catch.
    std::string text = StripMarkup(sent);
    const auto isSpace = [](char letter) { return letter == ' '; };
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    const auto first = std::ranges::find_if_not(text, isSpace);
    return {first, text.end()};
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            // A "<" that no ">" follows is kept as text, so "1 < 2" stays whole.
            const size_t end = text.find('>', at);
            if (end != std::string_view::npos) {
                at = end;
                continue;
            }
        }
        plain += text[at];
    }
    return unicode::WithoutInvisible(plain);
}

void RequireDiskRoom(const Call& call) {
    if (call.options.IsShortOfDisk()) {
        // The cause lies with the disk and not the body, so this is not the BadRequest of the
        // checks above.
        throw Refusal(Code::ShowMessage, "서버의 디스크 공간이 부족해 지금은 저장할 수 없습니다.");
    }
}

}  // namespace server
