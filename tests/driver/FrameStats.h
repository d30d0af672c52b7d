#pragma once

#include <array>
#include <chrono>
#include <cstdint>

/// Measures from its construction, by the wall clock and by this thread's processor time.
class Stopwatch {
public:
    double WallMilliseconds() const;
    /// Leaves out waiting, be it for the disk or for a core on a busy machine.
    double CpuMilliseconds() const { return ThreadMilliseconds() - cpuStart; }

private:
    static double ThreadMilliseconds();

    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double cpuStart = ThreadMilliseconds();
};

/// How times are spread, in a fixed size so that measuring a long run does not look like a leak.
class Histogram {
public:
    void Add(double milliseconds);
    /// The time within which that share stayed, at most 2 % too high.
    double Milliseconds(double share) const;
    double LongestMilliseconds() const { return longest; }

private:
    std::array<int64_t, 1024> counts{};
    int64_t total = 0;
    double longest = 0;
};

/// What a stretch of frames took.
class FrameStats {
public:
    Histogram wall;
    Histogram cpu;

    void Add(double gameSeconds, const Stopwatch& frame, int drawCalls);

    double GameSeconds() const { return gameSeconds; }
    double WallSeconds() const { return sinceStart.WallMilliseconds() / 1000; }
    int MostDrawCalls() const { return mostDrawCalls; }

private:
    Stopwatch sinceStart;
    double gameSeconds = 0;
    int mostDrawCalls = 0;
};
