#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"

/// Measures, checks and cleans UTF-8 texts, above all those that players type. The checks pass an empty text, and
/// overlook one line feed at the very end.
class StringExtension {
public:
    /// The length in UTF-16 units.
    static int Length(std::string_view text);
    /// The same, with Korean, Japanese and Chinese characters counting twice.
    static int LenghtToWide(std::string_view text);
    static bool IsLangOrDigit(std::string_view text);
    static bool IsDigit(std::string_view text);
    /// Whether it holds a Hangul syllable, as every text that the game translates does.
    static bool HasKorean(std::string_view text);
    /// Letters, ASCII, and Japanese characters and punctuation.
    static bool IsLangOrSymbol(std::string_view text);
    static std::string ToLower(std::string_view text);
    static std::string RemoveTags(std::string_view text);
    static std::string EscapeURL(std::string_view text);

    /// Ignores case. Throws `std::invalid_argument` when the text names no value.
    template <DescribedEnum Enum>
    static Enum ToEnum(std::string_view text) {
        if (const auto value = ParseEnum<Enum>(text)) return *value;
        throw std::invalid_argument("Unknown name: " + std::string(text));
    }
};
