#include "core/framework/StringExtension.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <utf8proc.h>

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range koreaUnicode[] = {{0x1100, 0x11FF}, {0x3130, 0x318F}, {0xAC00, 0xD7A3}};
constexpr Range japaneseAndSymbolsUnicode[] = {
    {0x3000, 0x303F}, {0x3041, 0x3096}, {0x30A0, 0x30FF}, {0xFF5F, 0xFF9F}, {0xFF01, 0xFF5E}};
constexpr Range chineseUnicode[] = {{0x2E80, 0x2EFF}, {0x31C0, 0x31EF}, {0x3200, 0x32FF},
                                    {0x3400, 0x4DBF}, {0x4E00, 0x9FBF}, {0xF900, 0xFAFF}};
constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr char32_t kReplacement = 0xFFFD;

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto size =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        characters += size > 0 ? character : kReplacement;
        text.remove_prefix(size > 0 ? size : 1);
    }
    return characters;
}

bool IsIn(std::span<const Range> ranges, char32_t character) {
    return std::ranges::any_of(ranges,
                               [=](Range range) { return character >= range.first && character <= range.last; });
}

bool IsWide(char32_t character) {
    return IsIn(koreaUnicode, character) || IsIn(japaneseAndSymbolsUnicode, character) ||
           IsIn(chineseUnicode, character);
}

bool IsDecimalDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

/// The rules look at UTF-16 units, and neither half of a pair is a letter.
bool IsLetter(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(character);
    return character <= kLastSingleUnit && category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool AllAre(std::string_view text, bool (*passes)(char32_t)) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    return std::ranges::all_of(Decode(text), passes);
}

}  // namespace

int StringExtension::Length(std::string_view text) {
    constexpr unsigned char kFirstOfFourBytes = 0xF0;
    int units = 0;
    for (const unsigned char byte : text) {
        const bool continues = (byte & 0xC0) == 0x80;
        if (!continues) units += byte >= kFirstOfFourBytes ? 2 : 1;
    }
    return units;
}

int StringExtension::LenghtToWide(std::string_view text) {
    return Length(text) + static_cast<int>(std::ranges::count_if(Decode(text), IsWide));
}

bool StringExtension::IsLangOrDigit(std::string_view text) {
    return AllAre(text, [](char32_t each) { return IsLetter(each) || IsDecimalDigit(each); });
}

bool StringExtension::IsDigit(std::string_view text) {
    return AllAre(text, IsDecimalDigit);
}

bool StringExtension::IsLangOrSymbol(std::string_view text) {
    return AllAre(text, [](char32_t each) {
        return each <= kLastAscii || IsLetter(each) || IsIn(japaneseAndSymbolsUnicode, each);
    });
}

std::string StringExtension::ToLower(std::string_view text) {
    std::string lower;
    for (const char32_t character : Decode(text)) {
        utf8proc_uint8_t bytes[4];
        lower.append(bytes, bytes + utf8proc_encode_char(utf8proc_tolower(character), bytes));
    }
    return lower;
}

std::string StringExtension::RemoveTags(std::string_view text) {
    std::string plain;
    for (size_t open; (open = text.find('<')) != std::string_view::npos;) {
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
        const bool isSafe = IsDecimalDigit(byte) || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                            kSafeMarks.find(byte) != std::string_view::npos;
        escaped += isSafe ? std::string(1, byte) : fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    }
    return escaped;
}
