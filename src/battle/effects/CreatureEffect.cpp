/*
 * Shows a pooled particle effect under a node of a unit, keeping its size and drawing order in
 * step with that unit. Create places it and starts both the particles and a task that polls them.
 * The effect ends through StopAndDestroy, called by that task or from outside.
 */
#include "battle/effects/CreatureEffect.h"

#include "battle/field/BattleField.h"
#include "battle/units/CreatureSprite.h"
#include "core/framework/PoolingSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(CreatureEffect);

Handle<CreatureEffect> CreatureEffect::Create(CreatureSprite& creatureSprite, const Handle<Node>& parent, Vec2 position,
                                              Color color, std::string_view pooledName, bool fixedLookAt) {
    const auto effect = PoolingSystem::Instance()->InstantiateAPS<CreatureEffect>(pooledName, true, parent);
    if (!effect) return nullptr;
    effect->node().SetPosition(position);
    effect->creatureSprite = &creatureSprite;
    effect->isFixedLookAt = fixedLookAt;
    effect->StartEffect(creatureSprite.GetWorldSize().y, color);
    return effect;
}

void CreatureEffect::OnCreated() {
    effectParticleSystem = node().Get<ParticleSystem>();
    sortingGroup = node().Get<SortingGroup>();
    allParticleSystems.Collect(node());
}

void CreatureEffect::StartEffect(float scale, Color color) {
    currentScale = scale;
    allParticleSystems.Dress(1, color);
    effectParticleSystem->Play();
    StartTask(DestoryAPS());
}

void CreatureEffect::LateUpdate() {
    if (!creatureSprite) return;
    sortingGroup->order = BattleField::Instance()->GetSortingOrder(creatureSprite->Position().y, 1);
    // The unit's height already holds the scale of its body.
    const Vec2 inherited = node().Parent()->WorldScale();
    // Dividing by the parent's scale cancels it. Under a parent scaled (-2, 2), with a unit 3
    // high, a fixed effect gets a local x of -1.5, which is 3 in the world; otherwise it gets 1.5,
    // which is -3 and so mirrored.
    node().SetLocalScale(Vec2{1 / (isFixedLookAt ? inherited.x : std::abs(inherited.x)), 1 / inherited.y} *
                         currentScale);
}

Task CreatureEffect::DestoryAPS() {
    // The first look comes after one pause, so particles that have just been started are not
    // judged at once.
    do {
        co_await Seconds{EffectParticles::kPollSeconds};
    } while (effectParticleSystem->IsPlaying());
    StopAndDestroy();
}

void CreatureEffect::StopAndDestroy() {
    // LateUpdate stops at a null unit, so a pooled effect no longer sorts or scales itself by its
    // last one.
    creatureSprite = nullptr;
    PoolingSystem::DestroyAPS(node());
    node().SetParent(BattleField::Instance()->effectTransform);
}
