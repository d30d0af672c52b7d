/*
 * Gathers the particle systems under an effect's root once, so that each reuse can set their size
 * and tint together.
 */
#include "battle/effects/EffectParticles.h"

#include "engine/render/ParticleSystem.h"

void EffectParticles::Collect(const Node& root) {
    systems = root.GetAllInChildren<ParticleSystem>();
}

void EffectParticles::Dress(float sizeScale, Color color) const {
    for (const auto& system : systems) {
        system->sizeScale = sizeScale;
        system->tint = color == Color::White() ? std::nullopt : std::optional(color);
    }
}
