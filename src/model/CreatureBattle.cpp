// A creature in a fight. This runs for every frame and hit, so it does not allocate.

#include <algorithm>

#include "engine/base/Random.h"
#include "model/BattleLink.h"
#include "model/Creature.h"
#include "player/Player.h"

namespace {

using BuffType = SkillBase::BuffType;

/// A twin-weapon fighter strikes twice as often.
constexpr double kTwinWeaponShare = 0.5;
/// How much of a potion's bonus is left outside the expedition.
constexpr float kSideModePotionShare = 0.2f;
// A floating target takes half as much damage again.
constexpr double kFloatingFactor = 1.5;
constexpr float kLowestSpread = 0.9f;
constexpr float kHighestSpread = 1.1f;

float PotionFactor() {
    const Player& player = Player::main();
    if (player.superPotionRemainTime <= 0) return 1;
    if (BattleLink::Get().IsFellowshipStage()) return player.powerUpRate;
    return (player.powerUpRate - 1) * kSideModePotionShare + 1;
}

// A missing buff counts as 0, which leaves each formula below unchanged.
double BuffValue(const Creature& creature, BuffType type) {
    const Buff* buff = creature.FindBuff(type);
    return buff ? buff->value : 0;
}

}  // namespace

// This also ends a confusion, since `enemySide` is set back to the opposite side.
void Creature::SetSide(Side value) {
    side = value;
    ResetEnemySide();
}

// The stats must be up to date, as health is taken from them. The remaining cool time is left
// alone.
void Creature::RefreshState() {
    status = Status::Idle;
    hp = calAbility.hpMax;
    buffs.clear();
    specialResRate = 1;
    coolSpdRate = 1;
}

// The copy shares the definition, skills and items with the original, so a change made to one of
// those objects shows in both. Clearing the buffs only empties the copy's own map.
std::shared_ptr<Creature> Creature::SimpleCopy() const {
    auto copy = std::make_shared<Creature>(*this);
    copy->RefreshState();
    return copy;
}

Buff* Creature::FindBuff(BuffType buffType) const {
    const auto found = buffs.find(buffType);
    return found == buffs.end() ? nullptr : found->second.get();
}

double Creature::GetHpRate() const {
    return calAbility.hpMax <= 0 ? 0 : std::clamp(hp / calAbility.hpMax, 0.0, 1.0);
}

// With 30 health, a change of -50 leaves 0 and returns -30. If health is above a lowered maximum,
// healing cuts it to the maximum and returns 0, not a loss. The status is not touched, so the
// caller has to mark a death.
double Creature::AddHp(double value) {
    const double before = hp;
    hp += value;
    // The difference is taken from the old health, which a huge hit would otherwise swallow.
    if (value > 0 && hp > calAbility.hpMax) {
        hp = calAbility.hpMax;
        return std::max(hp - before, 0.0);
    }
    if (value < 0 && hp < 0) {
        hp = 0;
        return std::min(-before, 0.0);
    }
    return value;
}

void Creature::FillCoolTime() {
    if (HasActiveSkill()) remainCoolTime = activeSkill->coolTime;
}

// With a cool time of 20 and 12 left, a rate of 0.25 takes off 5 and leaves 7.
void Creature::FillCoolTime(float rate) {
    remainCoolTime = std::max(remainCoolTime - activeSkill->coolTime * rate, 0.f);
}

// The speed never falls below 1, so a slowing rate cannot make the wait longer than normal. At
// speed 3, a time of 0.5 takes off 1.5, or just 1 if only 1 was left.
float Creature::ReduceSkillCoolTime(float time, bool ignoreCoolSpd) {
    if (!HasActiveSkill()) return 0;
    const float speed = ignoreCoolSpd ? 1 : std::max(coolSpdRate * static_cast<float>(calAbility.coolSpd), 1.f);
    const float before = remainCoolTime;
    remainCoolTime = std::max(before - speed * time, 0.f);
    return before - remainCoolTime;
}

// An estimate from the creature's own speed alone, without `coolSpdRate`: 10 left at speed 2 gives
// 5. Speed 0 would divide by zero.
float Creature::GetRealRemainCoolTime() const {
    return calAbility.coolSpd == 0 ? remainCoolTime : remainCoolTime / static_cast<float>(calAbility.coolSpd);
}

double Creature::CalDamage(const Creature& attacker, const SkillBase& skill, bool& isCritical) const {
    double damage = attacker.StrikePower(skill);
    const double criRate = attacker.calAbility.criRate + BuffValue(attacker, BuffType::Concentration);
    isCritical = criRate * (1 - calAbility.GetCriDodgePercent()) >= Random::Value();
    if (isCritical) damage *= attacker.calAbility.criDmg;
    // Healing is negative and skips the defences, so resistance does not weaken it, though it can
    // still be critical.
    if (damage > 0) damage = Defend(damage, skill.attackType);
    return damage * Random::Range(kLowestSpread, kHighestSpread);
}

// The order decides what scales what. Attack 100 with twin weapons and a normal skill gives 50, a
// potion factor of 1.2 makes it 60, and Judgment 10 is added whole for 70. Revenge 0.5 at half
// health then multiplies by 1.25 to 87.5, and an `abilityRate` of 2 gives 175.
double Creature::StrikePower(const SkillBase& skill) const {
    const bool isNormal = skill.type == SkillBase::Type::Normal;
    double power = calAbility.attack;
    if (isNormal && IsTwinWpnHero()) power *= kTwinWeaponShare;
    if (side == Side::Left) power *= PotionFactor();
    power += BuffValue(*this, BuffType::Judgment);
    if (isNormal) power += BuffValue(*this, BuffType::HymnForHeroes);
    power *= BuffValue(*this, BuffType::Revenge) * (1 - GetHpRate()) + 1;
    power *= skill.abilityRate;
    return skill.type == SkillBase::Type::Active ? power * calAbility.skillAttack : power;
}

// Every attack type but Magic meets the physical resistance. A resistance of 0.25 turns 100 into
// 75, or 112.5 when the target floats.
double Creature::Defend(double damage, SkillBase::AttackType attackType) const {
    const double intact = 1 - BuffValue(*this, BuffType::Wound);
    damage *= 1 - (attackType == SkillBase::AttackType::Magic ? calAbility.GetMagicResPercent(intact)
                                                              : calAbility.GetPhyicsResPercent(intact));
    return status == Status::Float ? damage * kFloatingFactor : damage;
}
