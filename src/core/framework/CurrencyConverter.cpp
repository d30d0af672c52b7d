/*
 * Writes amounts in full, as store prices, or shortened to a few digits and a suffix. The short
 * form counts the digit groups after the first, divides by their unit and picks the suffix by the
 * same count. ToExtensionCurrency repeats the first two steps and multiplies back, so its result
 * matches the short text.
 */
#include "core/framework/CurrencyConverter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <utf8proc.h>

#include "core/framework/NumberFormat.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"

namespace {

using Words = std::array<std::string_view, 12>;
// Units of the Korean way of counting, not translated.
constexpr Words koreanCurrencyList{"만", "억", "조", "경", "해", "자", "양", "구", "간", "정", "재", "극"};
constexpr Words japanCurrencyList{"万", "億", "兆", "京", "垓", "抒", "穣", "溝", "澗", "正", "載", "極"};
constexpr int kWordGroupSize = 4;
constexpr int kLetterGroupSize = 3;
constexpr int kLetterCount = 26;
/// A shown value below this keeps one decimal.
constexpr double kDecimalLimit = 100;
/// The stores' price steps: 5,500 won stand beside $4.99.
constexpr double kWonPerDollar = 1100;

double GroupUnit(int zeroCount, int groups) {
    return std::pow(10.0, zeroCount * groups);
}

// Cuts down and never rounds up, so a positive amount is not shown as more than it is. With groups
// of four, 12345 gives 1.2345 and then 1.2, while 1234567 gives 123.
double ShownValue(double value, int zeroCount, int groups) {
    const double shown = value / GroupUnit(zeroCount, groups);
    return groups > 0 && shown < kDecimalLimit ? std::floor(shown * 10) / 10 : std::floor(shown);
}

/// The largest numbers run on past the letters and out of ASCII.
std::string Character(int code) {
    utf8proc_uint8_t bytes[4];
    return {bytes, bytes + utf8proc_encode_char(code, bytes)};
}

// Needs at least one group. The 12 words cover groups 1 to 12, and group 13 starts again at "A".
std::string WordSuffix(const Words& words, int groups) {
    const int wordCount = static_cast<int>(words.size());
    return groups <= wordCount ? std::string(words[groups - 1]) : Character('A' + groups - wordCount - 1);
}

// Needs at least one group: 1 gives "A", 26 gives "Z" and 27 gives "a".
std::string LetterSuffix(int groups) {
    return Character(groups <= kLetterCount ? 'A' + groups - 1 : 'a' + groups - kLetterCount - 1);
}

const Words* WordsOfLanguage() {
    switch (Localization::systemLanguage()) {
        case SystemLanguage::Korean: return &koreanCurrencyList;
        case SystemLanguage::Japanese: return &japanCurrencyList;
        default: return nullptr;
    }
}

}  // namespace

std::string CurrencyConverter::ToCurrency(double number) {
    return FormatNumber(number, "#,##0");
}

std::string CurrencyConverter::ToStorePrice(double won) {
    if (Localization::systemLanguage() == SystemLanguage::Korean) return Localization::Format("{0}원", ToCurrency(won));
    // 5500 won give 5 and so "$4.99"; the minimum of 1 keeps the lowest price at "$0.99".
    const int dollars = std::max(1, RoundToInt(won / kWonPerDollar));
    return FormatText("${0}.99", dollars - 1);
}

std::string CurrencyConverter::ToExtensionCurrencyString(double number) {
    const Words* words = WordsOfLanguage();
    const int zeroCount = words ? kWordGroupSize : kLetterGroupSize;
    const int groups = GetZeroGroupCount(number, zeroCount);
    const std::string shown = FormatNumber(ShownValue(number, zeroCount, groups));
    if (groups == 0) return shown;
    return shown + (words ? WordSuffix(*words, groups) : LetterSuffix(groups));
}

double CurrencyConverter::ToExtensionCurrency(double value, int zeroCount) {
    const int groups = GetZeroGroupCount(value, zeroCount);
    return ShownValue(value, zeroCount, groups) * GroupUnit(zeroCount, groups);
}

int CurrencyConverter::GetZeroGroupCount(double value, int zeroCount) {
    // The pattern "0." writes the whole digits without an exponent or separators. Taking one off
    // leaves at least one digit in front: 123456 has 6, and (6 - 1) / 3 = 1 group.
    return (static_cast<int>(FormatNumber(value, "0.").size()) - 1) / zeroCount;
}
