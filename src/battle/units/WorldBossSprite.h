#pragma once

#include "battle/units/CreatureSprite.h"

/// Base of the world bosses, which take no part in the fight until they have made their entrance.
class WorldBossSprite : public CreatureSprite {
public:
    void SetActive(std::shared_ptr<Unit> record) override;

protected:
    void InitColor() override;
    virtual void StartCreate() = 0;
    void Enter();
    /// Stays unseen until the camera has passed that share of the ground's length.
    Task EnterWhenCameraPasses(float share);
    /// Puts out the fire that it has breathed.
    static void ReleaseDragonBreath();

private:
    void SetPresenceColor(Color color);
};

class HellGateKeeperSprite : public WorldBossSprite {
public:
    Vec2 GetWorldSize() const override;

protected:
    void StartCreate() override;
};

class HellGoldDragonSprite : public WorldBossSprite {
public:
    Vec2 GetWorldSize() const override;

protected:
    void StartCreate() override;
    void BeforeDeath() override { ReleaseDragonBreath(); }
};

class HellGolemSprite : public WorldBossSprite {
public:
    Vec2 GetWorldSize() const override;

protected:
    void StartCreate() override;
    void BeforeDeath() override { ReleaseDragonBreath(); }
};
