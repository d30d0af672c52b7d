#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/effects/EffectParticles.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class CreatureSprite;
class SortingGroup;
class SpriteRenderer;
inline namespace Datas {
class SkillBase;
}

/// Delivers a skill: it appears at its aim or flies there, and then applies the skill to one target or, in one or more
/// ticks, to an area. Its template is named after the skill's `rsCode` and drawn for the skill's `effectRange`.
class ThrowObject : public Component {
public:
    /// Null when there is no template `pooledName`. `throwSprite` is shown by templates that have a `spriteRenderer`.
    static Handle<ThrowObject> CreateThrow(CreatureSprite& attacker, const Handle<CreatureSprite>& specifyTarget,
                                           Vec2 shootPosition, std::shared_ptr<const SkillBase> skill,
                                           std::string_view pooledName, Sprite throwSprite);

    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;

private:
    using Targets = std::vector<Handle<CreatureSprite>>;

    void InitPosition(Vec2 shootPosition);
    Vec2 AimWithoutTarget() const;
    void Init();
    void CheckSpriteCenter();
    void TurnToAim();

    void Update() override;
    void Fly();
    void StretchTail();
    bool HasArrived() const;
    void FollowTarget();

    /// Applies the skill, and goes back to the pool once its particles have died.
    Task DestoryAPSWithSkill();
    void Tick(int tick, int count);
    Targets FindTargets() const;
    void AttackEffect(const Targets& targets) const;
    float RateAt(const CreatureSprite& target) const;
    void HitEffect() const;

    /// The body that flies, pointing right; hidden on arrival.
    Handle<Node> objectTransform;
    Handle<SpriteRenderer> spriteRenderer;
    Handle<SpriteRenderer> tailSpriteRenderer;
    /// Its x scale grows with the distance flown.
    Handle<Node> tailTransform;
    /// Plays from the launch.
    Handle<ParticleSystem> particleObject;
    /// Plays at every tick or, when it loops, from the first to the last.
    Handle<ParticleSystem> hitParticleSystem;
    float tailScaleByDistance = 1;
    float tailScaleMax = 1;
    /// World units a second at an attack speed of 1.
    float throwSpeed = 15;
    /// Whether it takes the attacker's skill colour.
    bool overrideColor = true;
    /// Whether the body spins instead of pointing at its aim.
    bool isRotateAnimation = false;

    EffectParticles allParticleSystems;
    Handle<SortingGroup> sortingGroup;
    Color tailColor;

    Handle<CreatureSprite> attacker;
    Handle<CreatureSprite> specifyTarget;
    std::shared_ptr<const SkillBase> skill;
    Vec2 sourcePosition;
    Vec2 targetPosition;
    /// From the thrown picture's pivot to its centre, in world units.
    float objectScale = 0;
    float currentThrowSpeed = 0;
    /// Field seconds since the launch.
    float objectTime = 0;
    bool isArrived = false;
};
