#pragma once

// Reads the text of a template attribute into a value. Each overload throws `std::invalid_argument` on a bad text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Geometry.h"

class Sprite;

/// The runs of characters between white space.
std::vector<std::string_view> SplitWords(std::string_view text);
[[noreturn]] void ThrowBadValue(std::string_view text, std::string_view expected);

void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, std::string_view& value);
void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
/// "x y", or one number for both.
void ParseValue(std::string_view text, Vec2& value);
/// "all", "horizontal vertical" or "left top right bottom".
void ParseValue(std::string_view text, Insets& value);
/// "#rrggbb", "#rrggbbaa" or the name of a theme colour.
void ParseValue(std::string_view text, Color& value);
/// The path of a picture that exists.
void ParseValue(std::string_view text, Sprite& value);

template <DescribedEnum Enum>
void ParseValue(std::string_view text, Enum& value) {
    const std::optional<Enum> found = ParseEnum<Enum>(text);
    if (!found) ThrowBadValue(text, "one of the known names");
    value = *found;
}

template <class T>
void ParseValue(std::string_view text, std::optional<T>& value) {
    ParseValue(text, value.emplace());
}

/// Values separated by white space.
template <class T>
void ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (std::string_view word : SplitWords(text)) ParseValue(word, values.emplace_back());
}
