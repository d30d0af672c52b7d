#pragma once

// Numbers and dates as they travel in texts. Nothing here depends on the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

/// None unless the whole text, blanks around it aside, is a number.
std::optional<double> ParseNumber(std::string_view text);
std::optional<int64_t> ParseInteger(std::string_view text);

/// To whole seconds: "2024-03-01T09:05:07Z".
std::string DateText(DateTime moment);
/// Reads "2024-03-01", with or without a time after "T" or a blank, a fraction and a zone. No zone means UTC.
std::optional<DateTime> ParseDate(std::string_view text);
