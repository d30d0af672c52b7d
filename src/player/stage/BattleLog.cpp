/*
 * Collects one hero's battle figures: the constructor copies the starting values, AddDamage adds
 * up, and Round belongs after the last addition, since rounding midway would lose fractions.
 */
#include "player/stage/BattleLog.h"

#include "core/net/RecordType.h"
#include "engine/base/Numbers.h"
#include "model/Creature.h"

static const RecordType<BattleLog> kRecordType("Datas.BattleLog");

// cool is the part of the cooldown already passed: 10 with 4 remaining gives 6, and no active
// skill gives 0.
BattleLog::BattleLog(const Creature& creature)
    : heroId(creature.id),
      code(creature.creatureCode),
      coolSpd(RoundDecimals(creature.calAbility.coolSpd, 2)),
      moveSpd(RoundDecimals(creature.calAbility.moveSpd, 2)),
      cool(creature.activeSkill ? creature.activeSkill->coolTime - creature.remainCoolTime : 0) {}

void BattleLog::AddDamage(double damage) {
    if (damage >= 0) {
        dmg += damage;
    } else {
        // damage is negative here, so -50 adds 50 to heal.
        heal -= damage;
    }
}

void BattleLog::Round() {
    dmg = RoundHalfEven(dmg);
    heal = RoundHalfEven(heal);
    cool = static_cast<float>(RoundDecimals(cool, 2));
}

void BattleLog::Fields(FieldVisitor& visit) {
    visit("heroId", heroId);
    visit("code", code);
    visit("coolSpd", coolSpd);
    visit("moveSpd", moveSpd);
    visit("dmg", dmg);
    visit("heal", heal);
    visit("atk", atk);
    visit("cast", cast);
    visit("cool", cool);
}
