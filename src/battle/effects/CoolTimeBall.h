#pragma once

#include "engine/scene/Component.h"

class CreatureSprite;
class ParticleSystem;
class SortingGroup;

/// A ball that flies to a unit on the side of whoever touches it, and shortens that unit's cool time.
class CoolTimeBall : public Component {
public:
    /// Without `targetSprite` it waits on the ground until it is touched.
    static Handle<CoolTimeBall> Create(Vec2 dropPosition, const Handle<CreatureSprite>& targetSprite = nullptr);

    void Bind(Binder& bind) override;
    /// Chooses among that unit and its neighbours, preferring those whose skill is not ready.
    void TriggerTarget(const CreatureSprite& creatureSprite);

protected:
    void OnCreated() override;
    void OnTriggerEnter(Node& other) override;

private:
    void Init();
    void Update() override;
    Task PlayHit();

    Handle<ParticleSystem> mainParticleSystem;
    Handle<ParticleSystem> hitParticleSystem;
    Handle<SortingGroup> sortingGroup;
    Handle<CreatureSprite> targetSprite;
    Vec2 startPosition;
    /// Seconds flown.
    float step = 0;
    bool isHit = false;
};
