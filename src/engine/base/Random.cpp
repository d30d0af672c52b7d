/*
 * Keeps a single 64-bit counter that each seeded draw advances by a fixed step and then scrambles
 * into the result, so saving that one number saves the whole sequence. While a Script lives, draws
 * come from its list and leave the counter alone.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Odd, so the counter passes through all 64-bit values before it repeats.
constexpr uint64_t kStep = 0x9e3779b97f4a7c15;

Random::State current = 0;
Random::Script* script = nullptr;

}  // namespace

uint64_t Random::Scramble(uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

float Random::ValueOf(uint64_t key) {
    constexpr float kLargest24Bits = 0xffffff;
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Scramble(key) >> 40) / kLargest24Bits;
}

void Random::Seed(int64_t seed) {
    current = Scramble(static_cast<uint64_t>(seed) + kStep);
}

Random::State Random::GetState() {
    return current;
}

void Random::SetState(State state) {
    current = state;
}

float Random::Value() {
    return script ? script->Take() : ValueOf(current += kStep);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // Widened first, because max - min can overflow an int.
    const uint64_t count = std::max<int64_t>(int64_t{max} - min, 1);
    // A scripted share of 1 would land on max, hence the limit: with 6 values it gives offset 5.
    // The seeded way scales 32 random bits by the count and keeps the whole part, so 0x80000000
    // gives 3.
    const uint64_t offset = script ? std::min(static_cast<uint64_t>(double{script->Take()} * count), count - 1)
                                   : (Scramble(current += kStep) >> 32) * count >> 32;
    return static_cast<int>(min + static_cast<int64_t>(offset));
}

Random::Script::Script(std::initializer_list<float> shares) : shares(shares) {
    script = this;
}

Random::Script::~Script() {
    script = nullptr;
}

float Random::Script::Take() {
    if (shares.empty()) throw std::logic_error("More random draws than the script holds");
    const float share = shares.front();
    shares.pop_front();
    return share;
}
