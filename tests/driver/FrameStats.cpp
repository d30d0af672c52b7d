/*
 * Measures frames and sums them up: a Stopwatch runs along with each frame, and FrameStats files
 * its two times in histograms whose buckets grow by 2 %.
 */
#include "driver/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kShortestMilliseconds = 0.001;
constexpr double kBucketGrowth = 1.02;

}  // namespace

double Stopwatch::WallMilliseconds() const {
    return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

double Stopwatch::ThreadMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return Milliseconds(std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec)).count();
}

// Files a time under the first bucket whose upper edge reaches it: 1 ms goes to bucket 349, with
// an edge near 1.003 ms. Zero has a logarithm of minus infinity, which the clamp turns into bucket
// 0.
void Histogram::Add(double milliseconds) {
    const double bucket = std::ceil(std::log(milliseconds / kShortestMilliseconds) / std::log(kBucketGrowth));
    ++counts[static_cast<size_t>(std::clamp<double>(bucket, 0, counts.size() - 1))];
    ++total;
    longest = std::max(longest, milliseconds);
}

// Adds up buckets until the share is reached and returns that bucket's upper edge, capped at the
// longest time. Without entries it returns 0.
double Histogram::Milliseconds(double share) const {
    int64_t seen = 0;
    for (size_t bucket = 0; bucket < counts.size(); ++bucket) {
        seen += counts[bucket];
        if (seen >= share * total) return std::min(kShortestMilliseconds * std::pow(kBucketGrowth, bucket), longest);
    }
    return longest;
}

void FrameStats::Add(double seconds, const Stopwatch& frame, int drawCalls) {
    cpu.Add(frame.CpuMilliseconds());
    wall.Add(frame.WallMilliseconds());
    gameSeconds += seconds;
    mostDrawCalls = std::max(mostDrawCalls, drawCalls);
}
