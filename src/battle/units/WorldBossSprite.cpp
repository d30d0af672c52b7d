/*
 * Stages the entrance of the world bosses and gives each its size. Activation clears the
 * creature's status and hands over to StartCreate, where a boss either enters at once or starts a
 * task that hides it until the camera has come far enough. Both ways end in Enter, which plays the
 * animation and makes the boss visible.
 */
#include "battle/units/WorldBossSprite.h"

#include "battle/field/BattleField.h"
#include "core/framework/PoolingSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(HellGateKeeperSprite);
REGISTER_COMPONENT(HellGoldDragonSprite);
REGISTER_COMPONENT(HellGolemSprite);

namespace {

constexpr Vec2 kTallSize{1.5f, 3};
constexpr Vec2 kLowSize{1.5f, 1};
constexpr float kGateKeeperEntrance = 0.4f;
constexpr float kDragonEntrance = 0.5f;

}  // namespace

void WorldBossSprite::SetActive(std::shared_ptr<Unit> record) {
    CreatureSprite::SetActive(std::move(record));
    // This comes after the base call, so it replaces whatever status that call has left.
    creature->status = Creature::Status::None;
    StartCreate();
}

void WorldBossSprite::InitColor() {
    CreatureSprite::InitColor();
    SetDefaultSkillColor(kHostileColor);
}

void WorldBossSprite::Enter() {
    animator->SetTrigger("Create");
    SetPresenceColor(Color::White());
}

Task WorldBossSprite::EnterWhenCameraPasses(float share) {
    SetPresenceColor(Color::Clear());
    // For one frame the camera still stands where the last stage left it.
    co_await NextFrame{};
    do {
        co_await NextFrame{};
    } while (Camera::Main()->node().Position().x <= share * BattleField::Instance()->groundFullSize.x);
    Enter();
}

void WorldBossSprite::SetPresenceColor(Color color) {
    SetDefaultColor(color);
    // The shadow is coloured by itself, so that it vanishes and returns together with the body.
    shadowSpriteRenderer->color = color;
}

void WorldBossSprite::ReleaseDragonBreath() {
    for (const auto& effect : BattleField::Instance()->effectTransform->Children()) {
        if (effect->IsActive() && effect->name == "DragonBreath") PoolingSystem::DestroyAPS(*effect);
    }
}

Vec2 HellGateKeeperSprite::GetWorldSize() const {
    return kTallSize * creature->hugeRate;
}

void HellGateKeeperSprite::StartCreate() {
    StartTask(EnterWhenCameraPasses(kGateKeeperEntrance));
}

Vec2 HellGoldDragonSprite::GetWorldSize() const {
    return kLowSize * creature->hugeRate;
}

void HellGoldDragonSprite::StartCreate() {
    StartTask(EnterWhenCameraPasses(kDragonEntrance));
}

Vec2 HellGolemSprite::GetWorldSize() const {
    return kLowSize * creature->hugeRate;
}

void HellGolemSprite::StartCreate() {
    // The golem does not wait for the camera, so it needs no task.
    Enter();
}
