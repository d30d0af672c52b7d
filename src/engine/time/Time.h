#pragma once

#include <cstdint>

/// The time of the current frame. Game time is real time multiplied by the time scale.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kFrameSeconds = 1.f / 30;
    /// A longer frame counts as this much game time, so that a stall does not become a leap.
    static constexpr float kLongestFrame = 1.f / 3;

    /// Game seconds that this frame lasts; `kFixedStep` inside a fixed update.
    static float Delta() { return state.delta; }
    /// Real seconds since the frame before, the whole of an absence included.
    static float RealDelta() { return static_cast<float>(state.realDelta); }
    static double PreciseRealDelta() { return state.realDelta; }
    /// Game seconds since the engine started.
    static double Now() { return state.now; }
    static double RealNow() { return state.realNow; }
    static int64_t FrameCount() { return state.frameCount; }

    static float Scale() { return state.scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { state.scale = scale; }

private:
    friend class Engine;
    struct State {
        float scale = 1;
        float delta = 0;
        double realDelta = 0;
        double now = 0;
        double realNow = 0;
        int64_t frameCount = 0;
    };
    static State state;
};

inline Time::State Time::state;
