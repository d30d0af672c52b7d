#pragma once

#include <atomic>
#include <chrono>

/// A moment in UTC. Microseconds reach well beyond the year 9999.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

DateTime AddSeconds(DateTime moment, double seconds);
/// Negative when `to` is the earlier one.
double SecondsBetween(DateTime from, DateTime to);

/// The one source of real time and of the date. This base reads the machine's; any thread may ask it.
class Clock {
public:
    virtual ~Clock() = default;

    /// The clock of the running engine, or the machine's when there is none.
    static const Clock& Get();

    /// The device's date.
    virtual DateTime UtcNow() const;
    /// Seconds since some fixed moment; never goes back, whatever happens to the date.
    virtual double RealSeconds() const;
    /// How far the device's time zone is ahead of UTC.
    virtual std::chrono::seconds UtcOffset() const;
};

/// A clock that moves only when told to, for runs that repeat. It keeps UTC as its time zone.
class SteppedClock : public Clock {
public:
    static constexpr DateTime kDefaultStart =
        std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + std::chrono::hours{9};

    explicit SteppedClock(DateTime start = kDefaultStart) : start(start) {}

    void Advance(double seconds) { elapsed += seconds; }
    DateTime UtcNow() const override { return AddSeconds(start, elapsed); }
    double RealSeconds() const override { return elapsed; }
    std::chrono::seconds UtcOffset() const override { return {}; }

private:
    DateTime start;
    std::atomic<double> elapsed = 0;
};
