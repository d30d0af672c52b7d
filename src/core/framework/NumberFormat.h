#pragma once

// Numbers as the player reads them. Nothing here depends on the machine's locale.

#include <cstdint>
#include <string>
#include <string_view>

/// Writes a number by a pattern; throws `std::invalid_argument` for one that it does not know.
/// - "" is the general form: up to 15 significant digits (7 for a float), with "1E+15" and "1E-05" beyond.
/// - "D3", "X2" (whole numbers only), "N0" and "F2" are padded, hexadecimal, grouped and fixed forms.
/// - Else "0" is a digit, "#" an optional digit, "." the point, "," asks for groups of three and "%" for a percentage,
///   as in "0.##", "#,##0", "00" and "0.0%". Halves of the significant digits round away from zero.
std::string FormatNumber(double value, std::string_view pattern = {});
std::string FormatNumber(float value, std::string_view pattern = {});
std::string FormatNumber(int64_t value, std::string_view pattern = {});
inline std::string FormatNumber(int value, std::string_view pattern = {}) {
    return FormatNumber(int64_t{value}, pattern);
}
