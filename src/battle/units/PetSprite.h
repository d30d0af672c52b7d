#pragma once

#include "battle/units/CreatureSprite.h"

/// A pet that fights, as the boss of its dungeon. Its template also serves `FollowPet`.
class PetSprite : public CreatureSprite {
public:
    Vec2 GetWorldSize() const override;

protected:
    void BeforeDeath() override;
    bool AnnouncesSkill() const override { return true; }
};
