/*
 * Folds A to Z to lower case on both sides; other characters must match exactly.
 */
#include "engine/base/EnumNames.h"

#include <algorithm>

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}
