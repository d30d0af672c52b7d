#pragma once

#include <memory>
#include <string>

#include "battle/units/CreatureSprite.h"
#include "support/battle/BattleFixture.h"

/// An empty stage on which a test places units of its own. A bystander at each end of the ground keeps it from ending.
class ArenaFixture : public BattleFixture {
protected:
    using Fighter = Handle<CreatureSprite>;
    using BuffType = SkillBase::BuffType;
    using Side = Creature::Side;
    using Status = Creature::Status;

    static constexpr double kAttack = 100;
    static constexpr double kHealth = 10000;

    ArenaFixture();

    /// A unit that does not think until `StartAI`. It has `kAttack` and `kHealth`, a speed of 1 in everything, and no
    /// critical hits, resistances or buff skill. The view shows x from 0 to 7.2. A boss is drawn `size` times larger.
    static Fighter Place(const std::string& code, Side side, float x, float y = 0, float size = 1);
    /// The skill as that unit would use it; a buff skill is at level 1.
    static std::shared_ptr<SkillBase> SkillOf(const Fighter& user, const std::string& code);
    /// Applies the skill at once, with no critical hit and no spread.
    static void Hit(const Fighter& attacker, const Fighter& taker, const std::string& code = "Strike", float power = 1);
    static double Lost(const Fighter& unit) { return kHealth - unit->creature->hp; }
    /// 0 without that buff.
    static double BuffValue(const Fighter& unit, BuffType type);
    /// The active nodes of that name, anywhere in the scene.
    static int CountShown(const std::string& name);
};
