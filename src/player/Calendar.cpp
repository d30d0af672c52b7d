/*
 * Does date arithmetic on whole days counted from the moment as given, and splits a time span for
 * display.
 */
#include "player/Calendar.h"

#include "core/ui/Localization.h"

namespace chrono = std::chrono;

DateTime DateOf(DateTime moment) {
    return chrono::floor<chrono::days>(moment);
}

DayOfWeek DayOfWeekOf(DateTime moment) {
    // Both number the days from Sunday as 0, so the enum's order must stay.
    return static_cast<DayOfWeek>(chrono::weekday(chrono::floor<chrono::days>(moment)).c_encoding());
}

int MonthOf(DateTime moment) {
    return static_cast<int>(unsigned(chrono::year_month_day(chrono::floor<chrono::days>(moment)).month()));
}

DateTime AddMonths(DateTime moment, int months) {
    const auto day = chrono::floor<chrono::days>(moment);
    auto date = chrono::year_month_day(day) + chrono::months{months};
    // January 31 plus one month gives February 31, which becomes the 28th or 29th; the time of day
    // is added back.
    if (!date.ok()) date = date.year() / date.month() / chrono::last;
    return chrono::sys_days(date) + (moment - day);
}

int DeviceZoneHours() {
    // The fraction is cut towards zero: +5:30 gives 5, -3:30 gives -3.
    return static_cast<int>(chrono::duration_cast<chrono::hours>(Clock::Get().UtcOffset()).count());
}

DayOfWeek DeviceDayOfWeek(DateTime moment) {
    return DayOfWeekOf(moment + Clock::Get().UtcOffset());
}

TimeLeft::TimeLeft(DateTime from, DateTime to)
    : totalHours(static_cast<int>(chrono::duration_cast<chrono::hours>(to - from).count())),
      days(totalHours / 24),
      hours(totalHours % 24),
      minutes(static_cast<int>(chrono::duration_cast<chrono::minutes>(to - from).count() % 60)) {}

// Minutes are left out once there are days: 1 day and 30 minutes shows 1 day. A span that is over
// has no positive part and gets `lastMinuteText`.
std::string TimeLeft::EndText(std::string_view lastMinuteText) const {
    if (days > 0 && hours > 0) return Localization::Format("{0}일 {1}시간 후 종료", days, hours);
    if (days > 0) return Localization::Format("{0}일 후 종료", days);
    if (hours > 0 && minutes > 0) return Localization::Format("{0}시간 {1}분 후 종료", hours, minutes);
    if (hours > 0) return Localization::Format("{0}시간 후 종료", hours);
    if (minutes > 0) return Localization::Format("{0}분 후 종료", minutes);
    return Localization::Format(lastMinuteText);
}
