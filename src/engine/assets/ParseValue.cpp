/*
 * Turns text into typed values through overloads of ParseValue, so that a list can call the
 * overload of its items. Numbers pass through ParseNumber; points and insets read a list of floats
 * first and then check its length. The checks made here end in ThrowBadValue.
 */
#include "engine/assets/ParseValue.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/assets/Sprite.h"
#include "engine/assets/Theme.h"

namespace {

template <class Number>
void ParseNumber(std::string_view text, Number& value) {
    // from_chars stops at the first character it cannot use, so the end is checked as well, or
    // "12px" would read as 12. It also accepts "inf" and "nan", which isfinite turns away.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || !std::isfinite(static_cast<double>(value))) {
        ThrowBadValue(text, std::is_integral_v<Number> ? "a whole number" : "a number");
    }
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    ParseValue(text, numbers);
    return numbers;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kBlanks, start);
        // For a last word that runs to the end of the text, `end` is npos: substr clamps the
        // length and the next search finds nothing.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

void ThrowBadValue(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

// The value points into the caller's text, which must outlive it.
void ParseValue(std::string_view text, std::string_view& value) {
    value = text;
}

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") ThrowBadValue(text, "true or false");
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, int64_t& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, float& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, double& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, Vec2& value) {
    const auto numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 2) ThrowBadValue(text, "one or two numbers");
    // A single number is both front and back, so "3" gives {3, 3}.
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Insets& value) {
    const auto numbers = ParseNumbers(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) ThrowBadValue(text, "one, two or four numbers");
    // The modulo repeats short lists: "4 8" has a count of 2 and gives 4, 8, 4, 8.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseValue(std::string_view text, Color& value) {
    const auto color = Color::FromHex(text);
    value = color ? *color : Theme::ColorOf(text);
}

void ParseValue(std::string_view text, Sprite& value) {
    value = Sprite::Find(text);
    // Empty text may stand for no picture; any other text must find one.
    if (!value && !text.empty()) ThrowBadValue(text, "a picture");
}
