#include "player/Decimal.h"

#include "core/framework/NumberFormat.h"
#include "core/net/ValueText.h"
#include "engine/base/Numbers.h"

double DecimalProduct(double a, double b) {
    return ParseNumber(FormatNumber(a * b)).value_or(a * b);
}

// A difference can be far smaller than its terms, so its error is not in the last significant digits.
double DecimalSum(double a, double b) {
    constexpr int kDecimals = 8;
    return RoundDecimals(a + b, kDecimals);
}
