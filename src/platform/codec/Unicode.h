#pragma once

#include <string>
#include <string_view>

#include "protocol/Names.h"

/// The character classes behind the rules of the texts that players type, shared by the game and its server so that
/// both judge a name alike. Lengths are counted in UTF-16 units, as the rules were first written for them.
namespace unicode {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
/// The length in UTF-16 units.
int Length(std::string_view text);
/// Korean, Japanese and Chinese characters, which take two units of a name's width.
bool IsWide(char32_t character);
/// A letter of any script that fits one UTF-16 unit and shows as something.
bool IsLetter(char32_t character);
/// Shows nothing by itself, or changes how the text around it is shown: controls, line and paragraph separators, and
/// Unicode's default ignorable characters (the bidirectional controls, zero-width spaces and joiners, the soft
/// hyphen, variation selectors, Hangul fillers, tags). Players' texts are drawn in one face of Korean, Japanese,
/// Chinese and Latin letters, none of which needs any of them, so in a name or a chat line they could only reverse
/// the text or hide what tells it from another.
bool IsInvisible(char32_t character);
/// The text without its invisible characters. Bytes that are not UTF-8 become U+FFFD.
std::string WithoutInvisible(std::string_view text);
bool IsDecimalDigit(char32_t character);
bool IsJapaneseOrSymbol(char32_t character);
/// Each character by itself, so that the text keeps its length.
std::string ToLower(std::string_view text);

using protocol::NameFault;

/// The width of a name: its length, with Korean, Japanese and Chinese characters counting twice.
int NameWidth(std::string_view name);
/// The first rule that the name breaks: a width from `protocol::kNarrowestName` to `widest`, only letters and ASCII
/// digits, not only digits.
NameFault CheckName(std::string_view name, int widest = protocol::kWidestName);

}  // namespace unicode
