/*
 * Works out the particles of a play afresh on each draw and keeps no list of them. `Restart` sets
 * the start time and the seed, `Stop` notes the moment at which births end, and without a start
 * time nothing is drawn. `Draw` derives from the elapsed time which births may still be alive,
 * cycle by cycle, and passes the number and age of each to `DrawParticle`. That rolls its chance
 * values from seed and number, so a particle looks consistent from frame to frame although nothing
 * about it is stored.
 */
#include "engine/render/ParticleSystem.h"

#include <limits>

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace {

// `Draw` divides by the cycle's length, so a shorter duration, 0 included, counts as this many
// seconds there.
constexpr float kShortestCycle = 0.01f;
/// Keeps the numbers of one cycle's particles apart from the next one's.
constexpr int kCycleBits = 20;

[[maybe_unused]] const bool kIsRegistered =
    RegisterComponent("Particles", []() -> std::unique_ptr<Component> { return std::make_unique<ParticleSystem>(); });

// Shared by all systems, so that two that start in the same frame still get different seeds.
uint64_t playCount = 0;

/// The chance values of one particle; the same key always gives the same ones.
class Dice {
public:
    // Scrambled because `Share` counts the key up: with plain keys, the second value of particle 5
    // would be the first of particle 6.
    explicit Dice(uint64_t key) : key(Random::Scramble(key)) {}
    float Share() { return Random::ValueOf(++key); }
    float Within(Vec2 range) { return std::lerp(range.x, range.y, Share()); }

private:
    uint64_t key;
};

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Rises from 0 to 1 over `length`: 0.1 of 0.5 gives 0.2. A length of 0 means no ramp and must not
// be divided by.
float Ramp(float distance, float length) {
    return length > 0 ? std::min(distance / length, 1.f) : 1;
}

}  // namespace

void ParticleSystem::Bind(Binder& bind) {
    Renderable::Bind(bind);
    bind.Value("sprite", sprite);
    bind.Value("burst", burst);
    bind.Value("rate", rate);
    bind.Value("delay", delay);
    bind.Value("duration", duration);
    bind.Value("loop", loop);
    bind.Value("playOnActivate", playOnActivate);
    bind.Value("lifetime", lifetime);
    bind.Value("area", area);
    bind.Value("offset", offset);
    bind.Value("speed", speed);
    bind.Value("angle", angle);
    bind.Value("gravity", gravity);
    bind.Value("drag", drag);
    bind.Value("size", size);
    bind.Value("growth", growth);
    bind.Value("stretch", stretch);
    bind.Value("turn", turn);
    bind.Value("spin", spin);
    bind.Value("aligned", aligned);
    bind.Value("color", color);
    bind.Value("color2", color2);
    bind.Value("fadeIn", fadeIn);
    bind.Value("fadeOut", fadeOut);
}

void ParticleSystem::OnActivated() {
    if (playOnActivate) Restart();
}

void ParticleSystem::OnDeactivated() {
    startTime.reset();
}

void ParticleSystem::Restart() {
    startTime = Time::Now();
    // A moment left from an earlier `Stop` would end the births of the new play too.
    stoppedAt.reset();
    seed = Random::Scramble(++playCount);
}

void ParticleSystem::Play() {
    for (const auto& system : node().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : node().GetAllInChildren<ParticleSystem>()) {
        // A second call keeps the first moment. During the delay the moment is negative, so
        // `LastBirth` is as well and no particle is ever born.
        if (system->startTime && !system->stoppedAt) system->stoppedAt = system->Elapsed();
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : node().GetAllInChildren<ParticleSystem>()) system->startTime.reset();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(node().GetAllInChildren<ParticleSystem>(), [](const Handle<ParticleSystem>& system) {
        if (!system->IsActive() || !system->startTime || system->LastBirth() < 0) return false;
        // The last particle may have drawn the longest life, so the longer end counts, whichever
        // it is. A loop that was not stopped has an infinite last birth and goes on playing.
        return system->Elapsed() < system->LastBirth() + std::max(system->lifetime.x, system->lifetime.y);
    });
}

double ParticleSystem::Elapsed() const {
    // Reads `startTime` unchecked, so callers must first make sure that it is set.
    return Time::Now() - *startTime - delay;
}

double ParticleSystem::LastBirth() const {
    // Without a rate there is only the burst at moment 0; with one, births go on for `duration`.
    const double unstopped = loop ? std::numeric_limits<double>::infinity() : rate > 0 ? duration : 0;
    return std::min(unstopped, stoppedAt.value_or(unstopped));
}

void ParticleSystem::Draw(DrawList& list, const Matrix& toCanvas, float alpha) const {
    if (!startTime || !sprite) return;
    const double now = Elapsed();
    // Whatever was born before this is surely dead: at 3 seconds with lives of 0.5 to 1, only
    // births from 2 on matter.
    const double oldest = std::max(0.0, now - std::max(lifetime.x, lifetime.y));
    const double newest = std::min(now, LastBirth());
    // Holds during the delay, when `now` is negative, and after the last particle has died.
    if (newest < oldest) return;

    const double cycleSeconds = std::max(duration, kShortestCycle);
    // With cycles of 2 seconds, `oldest` 3.5 and `newest` 4.5, cycles 1 and 2 are visited.
    const int64_t lastCycle = loop ? ToInt64(newest / cycleSeconds) : 0;
    for (int64_t cycle = loop ? ToInt64(oldest / cycleSeconds) : 0; cycle <= lastCycle; ++cycle) {
        const double cycleStart = cycle * cycleSeconds;
        const auto draw = [&](int index, double birth) {
            // Index 5 of cycle 2 gets the number 2097157, which stays its own for the whole play.
            DrawParticle(list, toCanvas, alpha, (cycle << kCycleBits) + index, static_cast<float>(now - birth));
        };
        for (int index = 0; index < burst; ++index) draw(index, cycleStart);
        if (rate <= 0) continue;
        // At 10 a second and 0.35 seconds into a cycle of 1, the second bound gives 4: indices 0
        // to 3, born at 0 to 0.3. In a cycle that is over, the first bound gives 10, as index 10
        // would fall on the next cycle's start.
        const int end = std::min(CeilToInt(cycleSeconds * rate), FloorToInt((newest - cycleStart) * rate) + 1);
        for (int index = std::max(0, CeilToInt((oldest - cycleStart) * rate)); index < end; ++index) {
            draw(burst + index, cycleStart + index / rate);
        }
    }
}

void ParticleSystem::DrawParticle(DrawList& list, const Matrix& toCanvas, float alpha, uint64_t number,
                                  float age) const {
    // Each value depends on its place in the order of rolls. A roll added or moved changes all
    // that follow it, so keep one roll to a statement.
    Dice dice(seed + number);
    const float life = age / dice.Within(lifetime);
    // Written as a negation so that it also drops the NaN of a particle with age 0 and lifetime 0.
    if (!(life < 1)) return;

    const Vec2 spoke = Heading(dice.Within({0, 360}));
    // The root spreads particles evenly over the ellipse: a quarter of them start within half the
    // radius, which holds a quarter of the area.
    const Vec2 start = offset + area * spoke * std::sqrt(dice.Share());
    const Vec2 heading = Heading(dice.Within(angle));
    const Vec2 launch = heading * dice.Within(speed);
    // The sum of a speed that decays by exp(-drag * t); with a drag of 2 it nears 0.5 and never
    // passes it. Gravity is not slowed by drag.
    const float travel = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec2 position = start + launch * travel - Vec2{0, gravity * age * age / 2};

    float degrees = dice.Within(turn);
    degrees += dice.Within(spin) * age;
    if (aligned) {
        const Vec2 velocity = launch * std::exp(-drag * age) - Vec2{0, gravity * age};
        // A particle at rest has no direction of its own, as at age 0 with speed 0, so the rolled
        // heading stands in.
        const Vec2 direction = velocity == Vec2() ? heading : velocity;
        degrees += std::atan2(direction.y, direction.x) / kRadiansPerDegree;
    }

    const float width = dice.Within(size) * std::lerp(1.f, growth, life) * sizeScale;
    // The matrix scales the picture's own width, so the wanted width is divided by it.
    const float zoom = width * kPixelsPerUnit / sprite.Bounds().width;
    const Color own = Lerp(color, color2.value_or(color), dice.Share());
    const float opacity = own.a * alpha * Ramp(life, fadeIn) * Ramp(1 - life, fadeOut);
    DrawSprite(list, sprite, toCanvas * Matrix::From(position * sizeScale, degrees, {zoom, zoom * stretch}),
               tint.value_or(own).WithAlpha(opacity));
}
