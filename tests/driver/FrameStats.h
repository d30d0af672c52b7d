#pragma once

#include <array>
#include <chrono>
#include <cstdint>

/// How long frames took, in a fixed size so that measuring a long run does not look like a leak.
class FrameStats {
public:
    void Add(double gameSeconds, std::chrono::duration<double, std::milli> took, int drawCalls);

    double GameSeconds() const { return gameSeconds; }
    double WallSeconds() const;
    /// The time within which that share of the frames stayed, at most 2 % too high.
    double Milliseconds(double share) const;
    double LongestMilliseconds() const { return longest; }
    int MostDrawCalls() const { return mostDrawCalls; }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::array<int64_t, 1024> counts{};
    int64_t frames = 0;
    double gameSeconds = 0;
    double longest = 0;
    int mostDrawCalls = 0;
};
