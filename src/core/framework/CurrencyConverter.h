#pragma once

#include <string>

/// Amounts as texts, in full and in short.
class CurrencyConverter {
public:
    /// "1,234,568"
    static std::string ToCurrency(double number);
    /// A store's price, which the tables give in won: "5,500원" in Korean, and in the other languages the dollar step
    /// that the stores put beside it, such as "$4.99".
    static std::string ToStorePrice(double won);
    /// "12.3만" in Korean and Japanese, which count in groups of four digits, and "123A" in the other languages.
    static std::string ToExtensionCurrencyString(double number);
    /// The value cut down to what its short text shows, for groups of `zeroCount` digits.
    static double ToExtensionCurrency(double value, int zeroCount);
    /// How many whole groups of digits follow the first.
    static int GetZeroGroupCount(double value, int zeroCount);
};
