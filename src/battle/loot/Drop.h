#pragma once

#include "battle/loot/IDrop.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// What all drops share: a picture, and the straight flight that ends their stay on the field.
class Drop : public Component, public IDrop {
public:
    void Bind(Binder& bind) override;

    /// Tells the player that the bag has no room.
    static void ShowBagFull();

protected:
    /// One frame of the flight; true once it has arrived.
    bool FlyTowards(Vec2 target);
    /// Starts all its particles afresh.
    void Glow(Color color);

    Handle<SpriteRenderer> spriteRenderer;
    /// It has finished falling, and flies.
    bool isDropEnd = false;
};
