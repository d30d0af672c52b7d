/*
 * Classifies characters and applies the rules for names on top of those classes. Text is decoded
 * to whole code points first, and the classes come from fixed ranges or from utf8proc's tables.
 * `Length` is the exception: it counts straight from the UTF-8 bytes. `CheckName` brings width,
 * letters and digits together and reports the first rule that fails.
 */
#include "platform/codec/Unicode.h"

#include <algorithm>
#include <span>

#include <utf8proc.h>

namespace unicode {
namespace {

// Both ends belong to the range.
struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range koreaUnicode[] = {{0x1100, 0x11FF}, {0x3130, 0x318F}, {0xAC00, 0xD7A3}};
constexpr Range japaneseAndSymbolsUnicode[] = {
    {0x3000, 0x303F}, {0x3041, 0x3096}, {0x30A0, 0x30FF}, {0xFF5F, 0xFF9F}, {0xFF01, 0xFF5E}};
constexpr Range chineseUnicode[] = {{0x2E80, 0x2EFF}, {0x31C0, 0x31EF}, {0x3200, 0x32FF},
                                    {0x3400, 0x4DBF}, {0x4E00, 0x9FBF}, {0xF900, 0xFAFF}};
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr char32_t kReplacement = 0xFFFD;

bool IsIn(std::span<const Range> ranges, char32_t character) {
    return std::ranges::any_of(ranges,
                               [=](Range range) { return character >= range.first && character <= range.last; });
}

void Append(std::string& text, char32_t character) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto size =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        // A size of zero or less means that no character could be read. One byte is then skipped,
        // so the loop always advances and picks up again at the next byte: "a", 0xFF, "b" gives
        // three characters, the middle one U+FFFD.
        characters += size > 0 ? character : kReplacement;
        text.remove_prefix(size > 0 ? size : 1);
    }
    return characters;
}

int Length(std::string_view text) {
    constexpr unsigned char kFirstOfFourBytes = 0xF0;
    int units = 0;
    for (const unsigned char byte : text) {
        const bool continues = (byte & 0xC0) == 0x80;
        // Counts the first byte of each character. Four bytes encode a character beyond U+FFFF,
        // which UTF-16 writes as a pair: "가" has three bytes and counts 1, an emoji of four bytes
        // counts 2.
        if (!continues) units += byte >= kFirstOfFourBytes ? 2 : 1;
    }
    return units;
}

bool IsWide(char32_t character) {
    return IsIn(koreaUnicode, character) || IsIn(japaneseAndSymbolsUnicode, character) ||
           IsIn(chineseUnicode, character);
}

/// Neither half of a UTF-16 pair is a letter.
bool IsLetter(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(character);
    // The letter categories lie side by side in utf8proc's enumeration, from upper case to other
    // letters. The last test is still needed, because Hangul fillers such as U+3164 are classed as
    // letters.
    return character <= kLastSingleUnit && category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO &&
           !IsInvisible(character);
}

// Tabs and line breaks are control characters and so count as invisible; an ordinary space does
// not.
bool IsInvisible(char32_t character) {
    switch (utf8proc_category(character)) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return true;
        default: return utf8proc_get_property(character)->ignorable;
    }
}

std::string WithoutInvisible(std::string_view text) {
    std::string visible;
    // Only an estimate: a broken byte grows to the three bytes of U+FFFD.
    visible.reserve(text.size());
    for (const char32_t character : Decode(text)) {
        if (!IsInvisible(character)) Append(visible, character);
    }
    return visible;
}

// ASCII only, so a full-width "１" (U+FF11) is neither a digit nor a letter, and `CheckName`
// refuses it.
bool IsDecimalDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

bool IsJapaneseOrSymbol(char32_t character) {
    return IsIn(japaneseAndSymbolsUnicode, character);
}

std::string ToLower(std::string_view text) {
    std::string lower;
    for (const char32_t character : Decode(text)) Append(lower, utf8proc_tolower(character));
    return lower;
}

int NameWidth(std::string_view name) {
    // "가a" has a length of 2 and one wide character, so its width is 3.
    return Length(name) + static_cast<int>(std::ranges::count_if(Decode(name), IsWide));
}

// Width is judged first, so a name that is both too long and full of symbols is reported as
// `TooLong`.
NameFault CheckName(std::string_view name, int widest) {
    const int width = NameWidth(name);
    if (width < protocol::kNarrowestName) return NameFault::TooShort;
    if (width > widest) return NameFault::TooLong;
    // Broken UTF-8 turns into U+FFFD here, which is no letter, so such a name fails the next test.
    const std::u32string characters = Decode(name);
    if (!std::ranges::all_of(characters, [](char32_t each) { return IsLetter(each) || IsDecimalDigit(each); })) {
        return NameFault::NotLettersOrDigits;
    }
    if (std::ranges::all_of(characters, IsDecimalDigit)) return NameFault::OnlyDigits;
    return NameFault::None;
}

}  // namespace unicode
