#include "engine/time/Clock.h"

#include <algorithm>
#include <ctime>

#include "engine/base/Numbers.h"

DateTime AddSeconds(DateTime moment, double seconds) {
    // About 30,000 years: beyond any date in use, and short of overflow.
    constexpr double kLongestSpan = 1e12;
    const double microseconds = RoundHalfEven(std::clamp(seconds, -kLongestSpan, kLongestSpan) * 1e6);
    return moment + std::chrono::microseconds(ToInt64(microseconds));
}

double SecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

DateTime Clock::UtcNow() const {
    return std::chrono::floor<DateTime::duration>(std::chrono::system_clock::now());
}

double Clock::RealSeconds() const {
    // Unlike the steady clock, this one counts the time for which the machine was suspended.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::chrono::seconds Clock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}
