#include "mapgen/MapRandom.h"

uint64_t MapRandom::Next() {
    // SplitMix64: every seed, 0 included, starts a well-mixed sequence.
    uint64_t mixed = state += 0x9E3779B97F4A7C15ULL;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31);
}

float MapRandom::Value() {
    // 24 bits fill a float's mantissa exactly, and dividing by 2^24 - 1 reaches 1 as well.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1 << 24) - 1);
}

float MapRandom::Range(float min, float max) {
    return min + (max - min) * Value();
}

int MapRandom::Range(int min, int max) {
    const uint64_t bits = Next();
    if (max <= min) return min;
    return min + static_cast<int>(bits % static_cast<uint64_t>(max - min));
}
