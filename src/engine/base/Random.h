#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

/// The random source that all rules share. One seed gives one sequence on every machine.
class Random {
public:
    using State = uint64_t;

    static void Seed(int64_t seed);
    static State GetState();
    static void SetState(State state);

    /// From 0 to 1, both ends possible.
    static float Value();
    /// From `min` to `max`, both ends possible.
    static float Range(float min, float max);
    /// From `min` up to but not including `max`. An empty range gives `min`, and still takes a draw.
    static int Range(int min, int max);
    /// A valid index of a list that is not empty.
    static int Index(size_t count) { return Range(0, static_cast<int>(count)); }

    /// Well-mixed bits of a number, for looks that must not disturb the shared sequence.
    static uint64_t Scramble(uint64_t value);
    /// A value from 0 to 1 that depends only on `key`.
    static float ValueOf(uint64_t key);

    /// While it lives, each draw takes the next given value, read as a share (0 to 1) of the range asked for.
    /// A draw beyond the last value throws.
    class Script {
    public:
        Script(std::initializer_list<float> shares);
        Script(const Script&) = delete;
        ~Script();
        size_t Remaining() const { return shares.size(); }

    private:
        friend Random;
        float Take();
        std::deque<float> shares;
    };
};
