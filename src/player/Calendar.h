#pragma once

// Calendar arithmetic for the rules that count days, weeks and time left.

#include <chrono>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/time/Clock.h"

inline namespace Datas {
BOOST_DEFINE_ENUM_CLASS(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)
}

/// The stamp of something that has never happened.
constexpr DateTime kLongAgo = std::chrono::sys_days{std::chrono::year{2000} / 1 / 1};
constexpr DateTime kEndOfTime = std::chrono::sys_days{std::chrono::year{10000} / 1 / 1} - std::chrono::microseconds{1};

/// Midnight of the same day.
DateTime DateOf(DateTime moment);
DayOfWeek DayOfWeekOf(DateTime moment);
/// From 1 to 12.
int MonthOf(DateTime moment);
/// A day that the other month lacks becomes its last.
DateTime AddMonths(DateTime moment, int months);

/// How far the device's time zone is ahead of UTC, in whole hours.
int DeviceZoneHours();
DayOfWeek DeviceDayOfWeek(DateTime moment);

/// A span as a countdown shows it: 30 hours are 1 day and 6 hours.
struct TimeLeft {
    TimeLeft(DateTime from, DateTime to);

    /// "Ends in" with the two largest units; `lastMinuteText` is the untranslated text for less than a minute.
    std::string EndText(std::string_view lastMinuteText) const;

    int totalHours;
    int days;
    int hours;
    int minutes;
};
