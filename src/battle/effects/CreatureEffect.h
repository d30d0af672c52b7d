#pragma once

#include <string_view>

#include "battle/effects/EffectParticles.h"
#include "engine/scene/Component.h"

class CreatureSprite;
class SortingGroup;

/// Particles that sit on a unit until they run out or the unit takes them off. Templates are drawn for a unit that is
/// one world unit tall.
class CreatureEffect : public Component {
public:
    /// Null once the effect is back in the pool.
    Handle<CreatureSprite> creatureSprite;

    /// With `fixedLookAt` it is not mirrored when the unit turns.
    static Handle<CreatureEffect> Create(CreatureSprite& creatureSprite, const Handle<Node>& parent, Vec2 position,
                                         Color color, std::string_view pooledName, bool fixedLookAt);
    void StopAndDestroy();

protected:
    void OnCreated() override;

private:
    void StartEffect(float scale, Color color);
    void LateUpdate() override;
    /// Goes back to the pool once its particles have died.
    Task DestoryAPS();

    Handle<ParticleSystem> effectParticleSystem;
    EffectParticles allParticleSystems;
    Handle<SortingGroup> sortingGroup;
    float currentScale = 1;
    bool isFixedLookAt = false;
};
