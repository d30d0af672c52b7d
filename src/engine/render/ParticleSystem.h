#pragma once

#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/render/Renderable.h"

/// Emits pictures in its node's space. Templates call it `Particles`. A particle is a function of its number and the
/// time since `Play`, so a system that is not drawn costs nothing, and none of it draws from the shared random source.
/// A pair of numbers is a range from which each particle takes its own.
class ParticleSystem : public Renderable {
public:
    Sprite sprite;
    /// Particles at the start of each cycle, and particles a second during it.
    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    bool playOnActivate = true;
    Vec2 lifetime{0.5f, 0.5f};
    /// Half the width and height of the ellipse in which particles start, and its centre.
    Vec2 area;
    Vec2 offset;
    Vec2 speed;
    /// Direction of flight in degrees.
    Vec2 angle{0, 360};
    /// Downward acceleration, and the rate at which speed is lost.
    float gravity = 0;
    float drag = 0;
    /// Width in world units at birth, its factor at death, and a factor on the height.
    Vec2 size{0.2f, 0.2f};
    float growth = 1;
    float stretch = 1;
    /// Degrees at birth and degrees a second; `aligned` adds the direction of flight.
    Vec2 turn;
    Vec2 spin;
    bool aligned = false;
    /// Each particle takes a colour between these two.
    Color color;
    std::optional<Color> color2;
    /// Shares of its life over which a particle appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0.5f;

    /// Set by code: a factor on sizes and distances, and a colour in place of the template's, whose opacity stays.
    float sizeScale = 1;
    std::optional<Color> tint;

    void Bind(Binder& bind) override;
    void Draw(DrawList& list, const Matrix& toCanvas, float alpha) const override;

    // These four include the systems below this one.
    /// Starts again from time 0.
    void Play();
    /// Emits no more; living particles go on.
    void Stop();
    void Clear();
    /// True while particles live or are still to come.
    bool IsPlaying() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Restart();
    /// Seconds since the first cycle began; negative during the delay.
    double Elapsed() const;
    /// The moment, counted like `Elapsed`, of the last particle that is or will be born.
    double LastBirth() const;
    void DrawParticle(DrawList& list, const Matrix& toCanvas, float alpha, uint64_t number, float age) const;

    std::optional<double> startTime;
    std::optional<double> stoppedAt;
    uint64_t seed = 0;
};
