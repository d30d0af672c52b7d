#pragma once

// The plain text forms of numbers and dates. None of them depends on the locale.

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

/// At most 15 significant digits: "12", "0.25", "1E+15", "Infinity", "NaN".
std::string NumberText(double value);
/// At most 7 significant digits.
std::string NumberText(float value);
/// None unless the whole text, blanks around it aside, is a number.
std::optional<double> ParseNumber(std::string_view text);
std::optional<int64_t> ParseInteger(std::string_view text);

/// To whole seconds: "2024-03-01T09:05:07Z".
std::string DateText(DateTime moment);
/// Reads "2024-03-01", with or without a time after "T" or a blank, a fraction and a zone. No zone means UTC.
std::optional<DateTime> ParseDate(std::string_view text);
