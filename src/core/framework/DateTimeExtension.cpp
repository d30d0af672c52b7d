/*
 * Computes Sunday-based week numbers and writes dates by a pattern. FormatDate cuts the pattern
 * into runs of one repeated character and has DatePart turn each run into text, the run's length
 * serving as the width.
 */
#include "core/framework/DateTimeExtension.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

using namespace std::chrono;

constexpr std::string_view kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr int kDaysInWeek = 7;
constexpr int kHoursOnDial = 12;

std::string Padded(int64_t number, size_t width) {
    return fmt::format("{:0{}}", number, width);
}

std::string DatePart(DateTime moment, char letter, size_t width) {
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss time(moment - day);
    switch (letter) {
        case 'y': return Padded(width <= 2 ? int(date.year()) % 100 : int(date.year()), width);
        case 'M': return Padded(unsigned(date.month()), width);
        case 'd':
            // One or two letters give the day's number, and a longer run gives its name.
            return width <= 2 ? Padded(unsigned(date.day()), width) : std::string(kDayNames[weekday(day).c_encoding()]);
        case 'H': return Padded(time.hours().count(), width);
        // Shifting by 11 before the remainder puts midnight and noon at 12: hour 0 gives 11 % 12 +
        // 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        case 'h': return Padded((time.hours().count() + kHoursOnDial - 1) % kHoursOnDial + 1, width);
        case 'm': return Padded(time.minutes().count(), width);
        case 's': return Padded(time.seconds().count(), width);
        // The fraction is padded to its full width first and then cut, so leading zeros survive
        // and nothing is rounded.
        case 'f': return Padded(time.subseconds().count(), time.fractional_width).substr(0, width);
        default: return std::string(width, letter);
    }
}

}  // namespace

int DateTimeExtension::GetWeekOfYear(DateTime date) {
    const sys_days day = floor<days>(date);
    const sys_days newYear = year_month_day(day).year() / January / 1;
    // Adding the weekday of 1 January fills up the first week. In 2022 that day was a Saturday, 6,
    // so it gives 6 / 7 + 1 = 1, and the next day 7 / 7 + 1 = 2.
    return static_cast<int>((day - newYear).count() + weekday(newYear).c_encoding()) / kDaysInWeek + 1;
}

int DateTimeExtension::GetWeekOfMonth(DateTime date) {
    const year_month_day day(floor<days>(date));
    return GetWeekOfYear(date) - GetWeekOfYear(sys_days(day.year() / day.month() / 1)) + 1;
}

std::string FormatDate(DateTime moment, std::string_view pattern) {
    // This must come before the loop, which would read a lone "s" as the seconds.
    if (pattern == "s") pattern = "yyyy-MM-ddTHH:mm:ss";
    std::string text;
    while (!pattern.empty()) {
        // A run that reaches the end of the pattern finds no other character, and the minimum then
        // gives its length.
        const size_t width = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += DatePart(moment, pattern.front(), width);
        pattern.remove_prefix(width);
    }
    return text;
}
