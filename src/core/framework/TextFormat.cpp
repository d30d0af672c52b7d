/*
 * Builds a text from a template with numbered placeholders. `FillPlaceholders` copies the literal
 * stretches and gives the inside of each brace pair to `FillOne`, which splits it into index,
 * alignment and pattern, has the argument turn itself into text, and pads that last. A malformed
 * part throws, so the caller gets no half-filled text.
 */
#include "core/framework/TextFormat.h"

#include <charconv>
#include <stdexcept>

#include "core/framework/StringExtension.h"

namespace {

/// Templates come from the server, and must not be able to ask for a text of any length.
constexpr int kWidestAlignment = 1000;

[[noreturn]] void ThrowMalformed(std::string_view text) {
    throw std::invalid_argument("Malformed placeholder: " + std::string(text));
}

// Spaces around the number are allowed, but the rest must be a number to its last character: "",
// "1 2" and "+5" all throw.
int ReadNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) ThrowMalformed(text);
    return number;
}

/// Removes the separator and what follows it from the text, and returns the latter.
std::string_view CutOff(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    // The result is empty both without a separator and with nothing after it, so "{0,}" counts as
    // not aligned.
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

std::string Align(std::string text, int width) {
    // Checked before `std::abs`, which has no valid result for the lowest int.
    if (width < -kWidestAlignment || width > kWidestAlignment) ThrowMalformed(std::to_string(width));
    const int missing = std::abs(width) - StringExtension::Length(text);
    // A positive width pads on the left and a negative one on the right: "ab" becomes "   ab" for
    // 5 and "ab   " for -5. A longer text is not cut.
    if (missing > 0) text.insert(width > 0 ? 0 : text.size(), missing, ' ');
    return text;
}

std::string FillOne(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    // The pattern goes first because it may hold commas itself: "1,5:#,##0" gives the pattern
    // "#,##0", then the alignment "5" and the index "1". The cut is at the first colon, so
    // "0:HH:mm" keeps "HH:mm" whole.
    const std::string_view pattern = CutOff(placeholder, ':');
    const std::string_view alignment = CutOff(placeholder, ',');
    const int index = ReadNumber(placeholder);
    if (index < 0 || index >= std::ssize(arguments)) ThrowMalformed(placeholder);
    std::string text = arguments.begin()[index].ToText(pattern);
    return alignment.empty() ? text : Align(std::move(text), ReadNumber(alignment));
}

}  // namespace

std::string FormatArgument::ToText(std::string_view pattern) const {
    return std::visit(
        [&]<class Value>(const Value& each) {
            // Bools and enumerations were already turned into text by their constructors, so they
            // take this branch and ignore the pattern too.
            if constexpr (std::is_same_v<Value, std::string>) {
                return each;
            } else if constexpr (std::is_same_v<Value, DateTime>) {
                return FormatDate(each, pattern.empty() ? "yyyy-MM-dd HH:mm:ss" : pattern);
            } else {
                return FormatNumber(each, pattern);
            }
        },
        value);
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<FormatArgument> arguments) {
    std::string filled;
    for (size_t brace; (brace = text.find_first_of("{}")) != std::string_view::npos;) {
        filled += text.substr(0, brace);
        text.remove_prefix(brace);
        // Doubled braces must be tested before a closing one is sought; "{{0}}" then yields "{0}"
        // and uses no argument.
        if (text.starts_with("{{") || text.starts_with("}}")) {
            filled += text.front();
            text.remove_prefix(2);
            continue;
        }
        const size_t close = text.find('}');
        // Position 0 means a lone '}', and `npos` a '{' that is not closed.
        if (close == 0 || close == std::string_view::npos) ThrowMalformed(text);
        filled += FillOne(text.substr(1, close - 1), arguments);
        text.remove_prefix(close + 1);
    }
    return filled += text;
}
