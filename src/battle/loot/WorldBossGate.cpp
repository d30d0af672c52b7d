/*
 * Puts a pooled gate on the field, shows the boss's picture and passes taps on to the action given
 * at creation.
 */
#include "battle/loot/WorldBossGate.h"

#include "battle/field/BattleField.h"
#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(WorldBossGate);

Handle<WorldBossGate> WorldBossGate::Create(std::string_view bossCode, Vec2 position, bool isOpenAnimation,
                                            std::function<void()> TouchedAction) {
    const BattleField& field = *BattleField::Instance();
    const auto gate =
        PoolingSystem::Instance()->InstantiateAPS<WorldBossGate>("WorldBossGate", true, field.effectTransform);
    gate->node().SetPosition(position);
    gate->node().Get<SortingGroup>()->order = field.GetSortingOrder(position.y, 0);
    // Any code other than HellGateKeeper, even an unknown one, shows hellGoldDragonSprite.
    gate->spriteRenderer->sprite =
        bossCode == "HellGateKeeper" ? gate->hellGateKeeperSprite : gate->hellGoldDragonSprite;
    // Assigned even when it is null, so a reused gate does not keep its last action.
    gate->TouchedAction = std::move(TouchedAction);
    if (isOpenAnimation) gate->node().Get<Animator>()->SetTrigger("Open");
    return gate;
}

void WorldBossGate::Bind(Binder& bind) {
    bind.Field("spriteRenderer", spriteRenderer);
    bind.Value("hellGateKeeperSprite", hellGateKeeperSprite);
    bind.Value("hellGoldDragonSprite", hellGoldDragonSprite);
    bind.ClipEvent("OpenEvent", &WorldBossGate::OpenEvent);
}

bool WorldBossGate::OnTouched() {
    // The action stays in place, so it runs on each tap. A gate without one still returns true and
    // stops the tap here.
    if (TouchedAction) TouchedAction();
    return true;
}

void WorldBossGate::OpenEvent() {
    ResourceManager::PlayUISound("GateOpen");
}
