#pragma once

#include <cstdint>

/// The map generator's own random source, so that one season's number always gives one map, on the server as in
/// the preview, whatever else has drawn from the game's source.
class MapRandom {
public:
    explicit MapRandom(uint64_t seed) : state(seed) {}

    /// From 0 to 1, both ends possible.
    float Value();
    /// From `min` to `max`, both ends possible.
    float Range(float min, float max);
    /// From `min` up to but not including `max`. An empty range gives `min`, and still takes a draw.
    int Range(int min, int max);

private:
    uint64_t Next();

    uint64_t state;
};
