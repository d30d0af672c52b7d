#pragma once

#include <string>
#include <string_view>

#include "engine/time/Clock.h"

/// Week numbers of the Gregorian calendar. A week starts on Sunday, and the first is the one that holds the first day.
class DateTimeExtension {
public:
    static int GetWeekOfYear(DateTime date);
    static int GetWeekOfMonth(DateTime date);
};

/// Writes a date as it stands, in no other time zone. The pattern is "s" for ISO 8601, or is made of y, M, d, H (24
/// hours), h (12 hours), m, s and f (fraction), each repeated to its width, "ddd" for the day's short English name,
/// and other characters that stand for themselves: "M/d HH:mm".
std::string FormatDate(DateTime moment, std::string_view pattern);
