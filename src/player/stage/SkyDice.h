#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Random.h"

/// The draws that shape one floor of the sky tower. They are the same for every player of a season, and leave the
/// shared random source alone.
class SkyDice {
public:
    SkyDice(int season, int floor) : state(Random::Scramble(int64_t{season} * kFloorsPerSeason + floor)) {}

    /// An index of a list that is not empty.
    size_t Index(size_t count) { return Random::Scramble(state++) % count; }
    void Skip(int draws) { state += draws; }

private:
    static constexpr int kFloorsPerSeason = 1000;

    uint64_t state;
};
