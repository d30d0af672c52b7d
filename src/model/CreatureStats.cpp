// A creature's stats, and the three points that rate a hero.

#include <algorithm>
#include <cmath>

#include "model/Creature.h"
#include "model/Equip.h"
#include "model/UpgradeBase.h"

namespace {

// CalculateAbility leaves this code unrated, because CalPoints without a target asks DpsTarget for
// this very creature.
const std::string kDpsTargetCode = "DpsTarget";

/// What each step of size above 1 adds.
constexpr float kAttackPerSize = 1.5f;
constexpr float kHealthPerSize = 6;

/// An area counts as half an extra target for each unit of its size, up to this size.
constexpr float kLargestRatedArea = 4;
/// Healing counts as the health that it gives back in this time.
constexpr double kRatedHealSeconds = 10;
constexpr double kOffensiveScale = 10000;
constexpr double kDefenceScale = 100;
constexpr double kExploreScale = 500;

/// Acquisition effects are left out: the battle gives those to the whole party.
void AddWornLines(Ability& sum, const Equip& equip) {
    const size_t count = std::min(equip.abilityKeys.size(), equip.calculatedAbilityValues.size());
    for (size_t line = equip.equipBase()->passive; line < count; ++line) {
        sum.Add(equip.abilityKeys[line], equip.calculatedAbilityValues[line]);
    }
}

// A multiplier, not a count: size 0 gives 1, size 2 gives 2, and size 6 is cut to 4 and gives 3.
float AreaFactor(const SkillBase& skill) {
    return std::min(skill.effectRangeCalcurated, kLargestRatedArea) * 0.5f + 1;
}

// Damage of one cast divided by the real time between casts: a coolTime of 10 with coolSpd 2 means
// one cast per 5 seconds. The absolute value keeps a negative rate from lowering the total.
// HymnForHeroes also gets credit for the attacks made while its buff lasts.
double ActiveDps(const Ability& stats, const SkillBase& skill) {
    const double power = stats.attack * stats.skillAttack;
    double perCast = power * skill.effectCount * std::abs(skill.abilityRate);
    if (skill.buffType == SkillBase::BuffType::HymnForHeroes) {
        perCast += power * skill.buffValue * stats.attackSpd * skill.buffTime;
    }
    return perCast * AreaFactor(skill) / (skill.coolTime / stats.coolSpd);
}

// Healing per second is capped at full health, so the result is at most 11 times hpMax. With hpMax
// 1000, criDps 500 and criHeal 0.1, it is 50 * 10 + 1000 = 1500.
double EffectiveHealth(const Ability& stats, double criDps) {
    return std::min(criDps * stats.criHeal, stats.hpMax) * kRatedHealSeconds + stats.hpMax;
}

}  // namespace

// The dummy is shared and is replaced once its row changes, so use the reference at once and don't
// store it.
const Creature& Creature::DpsTarget() {
    static std::shared_ptr<Creature> dummy;
    // Each login installs new rows, which the dummy must follow.
    if (!dummy || dummy->creatureBase != ValueOr(DefinitionTables::creatureBases, kDpsTargetCode)) {
        dummy = std::make_shared<Creature>(kDpsTargetCode, Side::Right, Type::Battle, 0, 1);
    }
    return *dummy;
}

void Creature::CalculateAbility() {
    using Slot = EquipBase::Type;
    // A fresh copy of the base stats is what keeps repeated calls from stacking the multipliers
    // below.
    calAbility = creatureBase->Copy();
    // The weapon comes first, since the reach of the skills depends on it.
    const auto& weapon = equipDictionarys[Slot::Wpn];
    currentWpnEquipBase = weapon ? weapon->equipBase() : EquipBase::FindDefaultBase(Slot::Wpn, *creatureBase);
    ReloadSkills();
    ApplyGradeAndSize();
    ApplyLevelCurves();

    // The four slots are summed first and take effect in one step; the skin's lines go in later
    // through a step of their own.
    Ability gear;
    for (const Slot slot : {Slot::Wpn, Slot::Arm, Slot::Acc, Slot::Pet}) {
        if (const auto& equip = equipDictionarys[slot]) AddWornLines(gear, *equip);
    }
    calAbility.EquipEffect(gear);
    calAbility.PassiveEffect(SumPassiveSkills());
    // FindDefaultBase can return null for an empty slot, and the speed then stays as it is.
    if (currentWpnEquipBase) calAbility.attackSpd *= currentWpnEquipBase->GetWeaponSpeed();
    if (const auto& skin = equipDictionarys[Slot::Skin]) {
        Ability lines;
        AddWornLines(lines, *skin);
        calAbility.SkinEffect(lines);
    }

    // A lower maximum cuts the current health, but a higher one doesn't heal.
    hp = std::min(hp, calAbility.hpMax);
    if (IsHero() && creatureCode != kDpsTargetCode) CalPoints();
}

// Grades 1 and 2 both multiply by 1, and grade 4 by 3. At hugeRate 1.5, attack gets 0.5 * 1.5 + 1
// = 1.75 and health 0.5 * 6 + 1 = 4.
void Creature::ApplyGradeAndSize() {
    const auto scale = [&](double& stat, float perSize) {
        stat *= std::max(grade - 1, 1);
        stat *= (hugeRate - 1) * perSize + 1;
        stat *= battleBonus + 1;
        // A small size can turn the factor negative: hugeRate 0.5 gives health -0.5 * 6 + 1 = -2,
        // which ends as 0.
        stat = std::max(stat, 0.0);
    };
    scale(calAbility.attack, kAttackPerSize);
    scale(calAbility.hpMax, kHealthPerSize);
}

void Creature::ApplyLevelCurves() {
    const auto value = [](const char* code, int at) { return UpgradeBase::Require(code)->GetValue(at); };
    if (!IsHero()) {
        calAbility.attack *= value("MonsterLvAtk", level);
        calAbility.hpMax *= value("MonsterLvHp", level);
        return;
    }
    // Heroes share one growth curve for both stats, then each stat has its own. Outside fellowship
    // mode that curve is read at 1, the same place as for a stat of 0.
    const double growth = value("HeroLevelUp", level);
    calAbility.attack = calAbility.attack * growth * value("HeroAtkStat", isFellowshipMode ? atkStat + 1 : 1);
    calAbility.hpMax = calAbility.hpMax * growth * value("HeroVitStat", isFellowshipMode ? vitStat + 1 : 1);
}

Ability Creature::SumPassiveSkills() const {
    Ability sum;
    for (const std::string& code : passiveSkillCodes) {
        // The rate is a multiplier, so only its part beyond 1 is summed: 1.2 goes in as 0.2. Codes
        // without a skill row are skipped.
        if (const auto skill = SkillBase::GetBase(code)) sum.Add(skill->abilityName, skill->abilityRate - 1);
    }
    return sum;
}

// Gives the expected damage per second in `dps`, and in `criDps` the part of it dealt by critical
// hits, which EffectiveHealth turns into healing. Both creatures need their calAbility computed
// beforehand.
void Creature::CalDps(const Creature& targetCreature, bool averageRes, double& dps, double& criDps) const {
    const Ability& own = calAbility;
    const Ability& target = targetCreature.calAbility;
    const double criChance = own.criRate * (1 - target.GetCriDodgePercent());
    dps = criDps = 0;
    // With plain damage 100, chance 0.2 and criDmg 2, dps grows by 120 and criDps by 40.
    const auto add = [&](double plain) {
        dps += plain + plain * (criChance * (own.criDmg - 1));
        criDps += plain * (criChance * own.criDmg);
    };
    add(own.attack * own.attackSpd * normalSkill->effectCount * std::abs(normalSkill->abilityRate) *
        AreaFactor(*normalSkill));
    if (HasActiveSkill()) add(ActiveDps(own, *activeSkill));

    const double magicShare = 1 - target.GetMagicResPercent();
    const double physicalShare = 1 - target.GetPhyicsResPercent();
    const double ownShare = normalSkill->attackType == SkillBase::AttackType::Magic ? magicShare : physicalShare;
    // Resistances of 0.2 and 0.4 average to a share of 0.7. Without averaging, the normal skill's
    // attack type decides for the active skill's damage too.
    const double share = averageRes ? (magicShare + physicalShare) * 0.5 : ownShare;
    dps *= share;
    criDps *= share;
}

// Damage is worked out in both directions, because each side's critical hits also heal it and so
// lengthen its effective health.
void Creature::CalPoints(const Creature* targetCreature) {
    const Creature& target = targetCreature ? *targetCreature : DpsTarget();
    double myDps, myCriDps, theirDps, theirCriDps;
    CalDps(target, true, myDps, myCriDps);
    target.CalDps(*this, true, theirDps, theirCriDps);

    const Ability& own = calAbility;
    // 100 damage per second against 20000 effective health rates 100 / 20000 * 10000 = 50.
    offensivePoint = myDps / EffectiveHealth(target.calAbility, theirCriDps) * kOffensiveScale;
    defencePoint = EffectiveHealth(own, myCriDps) / theirDps * kDefenceScale;
    // Only the parts beyond 1 count: a moveSpd of 1.1 and a goldFind of 1.2, with the others at 1,
    // give 0.3 * 500 = 150.
    explorePoint =
        ((own.moveSpd - 1) + (own.equipFind - 1) + (own.goldFind - 1) + (own.materialFind - 1)) * kExploreScale;
}
