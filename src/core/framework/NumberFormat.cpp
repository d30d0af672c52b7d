/*
 * Formats numbers by pattern through decimal digits instead of floating-point arithmetic. A value
 * becomes a Decimal and the pattern a Layout, and Write rounds the one and lays it out by the
 * other. The general form, and the hexadecimal and padded forms of whole numbers, skip this path
 * and are written directly.
 */
#include "core/framework/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr size_t kGroupSize = 3;
constexpr int kDefaultDecimals = 2;

/// A number as decimal digits, of which `point` stand before the point; it may lie outside them on either side.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    int point = 0;

    // Positions outside the stored digits read as zero. So 0.05, held as "5" with the point at -1,
    // yields the decimals 0 and 5.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Keeps the given number of decimals and rounds by the first dropped digit alone. For 9.99 and
    // one decimal, "999" is cut to "99", both nines carry away, and "1" with the point moved from
    // 1 to 2 remains, which is 10.
    void Round(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool goesUp = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (!goesUp) return;
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    std::string_view prefix;
    std::string_view suffix;
    size_t leastWholeDigits = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool isGrouped = false;
    bool isPercent = false;
};

/// A letter with an optional count, such as "D3".
struct StandardPattern {
    char letter;
    std::optional<int> count;
};

[[noreturn]] void ThrowUnknownPattern(std::string_view pattern) {
    throw std::invalid_argument(fmt::format("Unknown number pattern: {}", pattern));
}

// Needs a finite value, since the text is split at its exponent. 1234.5 is written as 1.2345e+03
// with further zeros, so the point stands after 3 + 1 = 4 digits. Limiting the digits here also
// settles halves: 1.005 is stored slightly lower in binary, yet becomes 1.00500000000000 and
// rounds to 1.01.
Decimal ToDecimal(double value, int significantDigits) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const size_t exponent = text.find('e');
    return {value < 0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1};
}

Decimal ToDecimal(int64_t value) {
    // The sign is cut from the text instead of negating the value, which would overflow for the
    // lowest int64_t.
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return {value < 0, digits, static_cast<int>(digits.size())};
}

// Needs a pattern that is not empty. The limit of three characters leaves at most two digits for
// the count; anything else is left to CustomLayout.
std::optional<StandardPattern> AsStandard(std::string_view pattern) {
    constexpr size_t kLongest = 3;
    const bool opensWithLetter = std::string_view("DdXxNnFf").find(pattern.front()) != std::string_view::npos;
    if (!opensWithLetter || pattern.size() > kLongest) return std::nullopt;
    if (pattern.find_first_not_of("0123456789", 1) != std::string_view::npos) return std::nullopt;
    if (pattern.size() == 1) return StandardPattern{pattern.front(), std::nullopt};
    return StandardPattern{pattern.front(), std::stoi(std::string(pattern.substr(1)))};
}

// Splits a pattern into the text before the digits, the digits, and the text after them. "#,##0"
// asks for one whole digit and grouping; "0.0#" for one to two decimals; "0.0%" has "%" as its
// suffix. Without a "0" among the decimals rfind gives npos, and adding 1 wraps it to 0.
Layout CustomLayout(std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#");
    if (first == std::string_view::npos) ThrowUnknownPattern(pattern);
    const size_t end = std::min(pattern.find_first_not_of("0#,.", first), pattern.size());
    const std::string_view body = pattern.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    return {.prefix = pattern.substr(0, first),
            .suffix = pattern.substr(end),
            .leastWholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
            .leastDecimals = decimals.rfind('0') + 1,
            .mostDecimals = decimals.size(),
            .isGrouped = whole.find(',') != std::string_view::npos,
            .isPercent = pattern.find('%') != std::string_view::npos};
}

Layout LayoutOf(std::string_view pattern) {
    const std::optional<StandardPattern> standard = AsStandard(pattern);
    if (!standard) return CustomLayout(pattern);
    Layout layout;
    layout.isGrouped = standard->letter == 'N' || standard->letter == 'n';
    // D and X have no layout, so they end here for a float or a double.
    if (!layout.isGrouped && standard->letter != 'F' && standard->letter != 'f') ThrowUnknownPattern(pattern);
    layout.leastDecimals = layout.mostDecimals = standard->count.value_or(kDefaultDecimals);
    return layout;
}

std::string WholeDigits(const Decimal& number, const Layout& layout) {
    std::string whole;
    for (int i = 0; i < number.point; ++i) whole += number.DigitAt(i);
    // A value below one loses its zeros too, and the next step restores as many as the pattern
    // asks for: "0.##" writes 0.5 as "0.5", "#.##" as ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < layout.leastWholeDigits) whole.insert(0, layout.leastWholeDigits - whole.size(), '0');
    // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567.
    for (size_t at = whole.size(); layout.isGrouped && at > kGroupSize;) whole.insert(at -= kGroupSize, ",");
    return whole;
}

std::string Write(Decimal number, const Layout& layout) {
    // Moving the point multiplies by 100 without error, and must precede the rounding: 0.125
    // becomes 12.5.
    if (layout.isPercent) number.point += 2;
    const int mostDecimals = static_cast<int>(layout.mostDecimals);
    number.Round(mostDecimals);
    std::string decimals;
    for (int i = 0; i < mostDecimals; ++i) decimals += number.DigitAt(number.point + i);
    while (decimals.size() > layout.leastDecimals && decimals.back() == '0') decimals.pop_back();
    // The sign is decided after rounding, so -0.001 with "0.00" is written "0.00" and not "-0.00".
    const bool showsSign = number.isNegative && number.digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}{}", showsSign ? "-" : "", layout.prefix, WholeDigits(number, layout),
                       decimals.empty() ? "" : ".", decimals, layout.suffix);
}

/// The form without a pattern: "12", "0.25", "1E+15", "Infinity", "NaN".
std::string GeneralText(double value, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    // Infinity and NaN have no digits to lay out, so they ignore the pattern.
    if (pattern.empty() || !std::isfinite(value)) return GeneralText(value, kDoubleDigits);
    return Write(ToDecimal(value, kDoubleDigits), LayoutOf(pattern));
}

std::string FormatNumber(float value, std::string_view pattern) {
    if (pattern.empty() || !std::isfinite(value)) return GeneralText(value, kFloatDigits);
    // Seven digits hide what widening to a double would reveal: 0.1f would otherwise show as
    // 0.100000001490116.
    return Write(ToDecimal(value, kFloatDigits), LayoutOf(pattern));
}

std::string FormatNumber(int64_t value, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    if (const std::optional<StandardPattern> standard = AsStandard(pattern)) {
        const int width = std::max(standard->count.value_or(1), 1);
        switch (standard->letter) {
            case 'X': return fmt::format("{:0{}X}", static_cast<uint64_t>(value), width);
            case 'x': return fmt::format("{:0{}x}", static_cast<uint64_t>(value), width);
            case 'D':
            // The sign takes a place of its own beside the padded digits, so -5 with "D3" gives
            // "-005".
            case 'd': return fmt::format("{:0{}}", value, width + (value < 0 ? 1 : 0));
        }
    }
    // N, F and custom patterns arrive here with the exact digits, not limited to 15.
    return Write(ToDecimal(value), LayoutOf(pattern));
}
