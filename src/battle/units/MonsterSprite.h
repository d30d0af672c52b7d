#pragma once

#include "battle/units/CreatureSprite.h"

/// An ordinary monster, large or small. On the expedition it drops gold and equipment.
class MonsterSprite : public CreatureSprite {
public:
    void SetActive(std::shared_ptr<Unit> record) override;
    Vec2 GetWorldSize() const override;

protected:
    void BeforeDeath() override;
    bool AnnouncesSkill() const override { return true; }

private:
    void DropLoot() const;
};
