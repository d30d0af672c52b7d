/*
 * Declares a tappable scene component that shows one of two boss pictures and runs a stored action
 * when tapped.
 */
#pragma once

#include <functional>
#include <string_view>

#include "battle/loot/ITouched.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// The gate through which a world boss is reached.
class WorldBossGate : public Component, public ITouched {
public:
    static Handle<WorldBossGate> Create(std::string_view bossCode, Vec2 position, bool isOpenAnimation,
                                        std::function<void()> TouchedAction = nullptr);

    void Bind(Binder& bind) override;
    bool OnTouched() override;

private:
    void OpenEvent();

    Handle<SpriteRenderer> spriteRenderer;
    Sprite hellGateKeeperSprite;
    Sprite hellGoldDragonSprite;
    // May be null; a tap is then taken but does nothing.
    std::function<void()> TouchedAction;
};
