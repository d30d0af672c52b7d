#include "driver/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kShortestMilliseconds = 0.001;
constexpr double kBucketGrowth = 1.02;

}  // namespace

void FrameStats::Add(double seconds, std::chrono::duration<double, std::milli> took, int drawCalls) {
    const double bucket = std::ceil(std::log(took.count() / kShortestMilliseconds) / std::log(kBucketGrowth));
    ++counts[static_cast<size_t>(std::clamp<double>(bucket, 0, counts.size() - 1))];
    ++frames;
    gameSeconds += seconds;
    longest = std::max(longest, took.count());
    mostDrawCalls = std::max(mostDrawCalls, drawCalls);
}

double FrameStats::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double FrameStats::Milliseconds(double share) const {
    int64_t seen = 0;
    for (size_t bucket = 0; bucket < counts.size(); ++bucket) {
        seen += counts[bucket];
        if (seen >= share * frames) return std::min(kShortestMilliseconds * std::pow(kBucketGrowth, bucket), longest);
    }
    return longest;
}
