#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class ParticleSystem;

/// All the particle systems of one pooled effect, which each use sizes and colours afresh.
class EffectParticles {
public:
    /// How often an effect looks whether its particles have died.
    static constexpr float kPollSeconds = 0.2f;

    void Collect(const Node& root);
    /// White keeps the template's colours.
    void Dress(float sizeScale, Color color) const;

private:
    std::vector<Handle<ParticleSystem>> systems;
};
