/*
 * Leaves lengths, character classes and lower case to the `unicode` helpers, and does the tag
 * removal and URL escaping itself.
 */
#include "core/framework/StringExtension.h"

#include <algorithm>

#include <fmt/format.h>
#include "platform/codec/Unicode.h"

namespace {

using unicode::Decode;
using unicode::IsDecimalDigit;
using unicode::IsLetter;

constexpr char32_t kLastAscii = 0x7F;

// One final line feed is dropped before the test, so "12\n" passes as digits but "12\n\n" does
// not. An empty text passes because `all_of` holds for an empty range.
bool AllAre(std::string_view text, bool (*passes)(char32_t)) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    return std::ranges::all_of(Decode(text), passes);
}

}  // namespace

int StringExtension::Length(std::string_view text) {
    return unicode::Length(text);
}

int StringExtension::LenghtToWide(std::string_view text) {
    return unicode::NameWidth(text);
}

bool StringExtension::IsLangOrDigit(std::string_view text) {
    return AllAre(text, [](char32_t each) { return IsLetter(each) || IsDecimalDigit(each); });
}

bool StringExtension::IsDigit(std::string_view text) {
    return AllAre(text, IsDecimalDigit);
}

bool StringExtension::HasKorean(std::string_view text) {
    // The range covers the composed syllables; a single letter such as ㄱ lies outside it.
    return std::ranges::any_of(unicode::Decode(text), [](char32_t each) { return each >= U'가' && each <= U'힣'; });
}

bool StringExtension::IsLangOrSymbol(std::string_view text) {
    return AllAre(
        text, [](char32_t each) { return each <= kLastAscii || IsLetter(each) || unicode::IsJapaneseOrSymbol(each); });
}

std::string StringExtension::ToLower(std::string_view text) {
    return unicode::ToLower(text);
}

std::string StringExtension::RemoveTags(std::string_view text) {
    std::string plain;
    for (size_t open; (open = text.find('<')) != std::string_view::npos;) {
        // A tag must close on its own line. In "a < b\n<i>c</i>" the line feed comes before any
        // '>', so "a < b\n" is kept whole and the result is "a < b\nc". A '<' with neither after
        // it ends the loop and stays in the text.
        const size_t end = text.find_first_of(">\n", open);
        if (end == std::string_view::npos) break;
        plain += text.substr(0, text[end] == '>' ? open : end + 1);
        text.remove_prefix(end + 1);
    }
    return plain += text;
}

std::string StringExtension::EscapeURL(std::string_view text) {
    constexpr std::string_view kSafeMarks = "-_.!*()";
    std::string escaped;
    for (const char byte : text) {
        // Works on bytes, not characters: a space becomes "%20", and 가, three bytes in UTF-8,
        // becomes "%ea%b0%80".
        const bool isSafe = IsDecimalDigit(byte) || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                            kSafeMarks.find(byte) != std::string_view::npos;
        escaped += isSafe ? std::string(1, byte) : fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    }
    return escaped;
}
