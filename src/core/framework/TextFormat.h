#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "core/framework/DateTimeExtension.h"
#include "core/framework/NumberFormat.h"
#include "engine/base/EnumNames.h"

/// One value for a placeholder: a text, number, bool, date or described enumeration.
class FormatArgument {
public:
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(bool flag) : FormatArgument(flag ? "True" : "False") {}
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(DateTime moment) : value(moment) {}
    template <DescribedEnum Enum>
    FormatArgument(Enum each) : value(EnumName(each)) {}

    /// The pattern is one of `FormatNumber` or `FormatDate`; a text ignores it.
    std::string ToText(std::string_view pattern = {}) const;

private:
    std::variant<std::string, int64_t, float, double, DateTime> value;
};

/// Fills the placeholders "{0}", "{1,5}" (aligned) and "{2:0.00}" (with a pattern); doubled braces stand for single
/// ones. Throws `std::invalid_argument` for a malformed text or a placeholder beyond the arguments.
std::string FillPlaceholders(std::string_view text, std::initializer_list<FormatArgument> arguments);

/// `Localization::Format` without the translation, for texts that hold no words: `FormatText("{0:D2}:{1:D2}", m, s)`.
template <class... Args>
std::string FormatText(std::string_view text, const Args&... arguments) {
    return FillPlaceholders(text, {FormatArgument(arguments)...});
}
