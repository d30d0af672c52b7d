// The buffs that a unit gains and loses, and the effects that show them.
#include <algorithm>
#include <array>

#include "battle/effects/CoolTimeBall.h"
#include "battle/effects/CreatureEffect.h"
#include "battle/effects/CreatureUI.h"
#include "battle/effects/DamageText.h"
#include "battle/field/BattleField.h"
#include "battle/units/CreatureSprite.h"
#include "core/ui/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"

namespace {

using BuffType = SkillBase::BuffType;

// Those that a definition's immunity blocks outright. `kHarmfulBuffs` is wider, and is what
// Endurance removes and may ward off.
constexpr std::array kControlBuffs{BuffType::Stun, BuffType::Knockback, BuffType::Float, BuffType::Confuse};
constexpr std::array kHarmfulBuffs{BuffType::Wound, BuffType::DaggerOfCronos, BuffType::Knockback, BuffType::Float,
                                   BuffType::Stun,  BuffType::ElectricShock,  BuffType::Confuse};
constexpr std::array<std::string_view, 4> kShockableStates{"Walk", "Run", "Attack", "Idle"};

/// A definition with this much special resistance cannot be controlled at all.
constexpr double kImmuneResistance = 100000;
constexpr float kShortestStun = 0.5f;
constexpr float kLeastKnockbackReach = 1.2f;
constexpr float kShortestKnockback = 0.5f;
constexpr float kKnockbackSeconds = 0.3f;
constexpr double kDeepestWound = 0.5;
// Each successful hit slows the cooldown by a further tenth.
constexpr double kCronosStack = 0.1;
constexpr double kOverhealDrainSeconds = 15;
constexpr float kStunStarsBelowTop = 0.3f;
constexpr float kBallAboveTop = 0.3f;

constexpr Color kAlarmColor = Color::FromBytes(255, 50, 50);
constexpr Color kEnduredColor = Color::FromBytes(255, 235, 4);
constexpr float kWordSpeed = 0.5f;
constexpr float kImmuneWordScale = 1.5f;
constexpr float kConfusedWordScale = 2;

bool Succeeds(double chance) {
    return chance > Random::Value();
}

// The same key is built when an effect is added and when its buff is removed; a differing name
// would leave the effect running after the buff.
std::string EffectKey(BuffType type) {
    return EnumName(type) + "Effect";
}

}  // namespace

// Resistance is checked before the switch, so a resisted buff neither rolls its chance nor changes
// anything on the unit. The amounts come from the attacker's abilities, not from those of the
// taker.
void CreatureSprite::AddBuff(const CreatureSprite& attacker, const SkillBase& skill) {
    if (skill.level == 0 || !IsLive() || Resists(skill.buffType)) return;
    const Ability& power = attacker.creature->calAbility;
    // With an attack of 100, a `buffValue` of 0.5 and a `skillAttack` of 1.2 a shield holds 60.
    // Judgment leaves out the last factor and gets 50.
    const double skillShare = power.attack * skill.buffValue * power.skillAttack;

    switch (skill.buffType) {
        case BuffType::None:
        case BuffType::HealAll: return;
        case BuffType::Stun: return Stun(skill);
        case BuffType::Knockback: return KnockBack(attacker, skill);
        case BuffType::Float: return Float();
        case BuffType::Confuse: return Confuse(skill);
        case BuffType::ElectricShock: return Shock(skill);
        case BuffType::ShieldUp:
            AddCreatureEffect(EffectKey(skill.buffType), "ShieldEffect", bodyTransform, GetWorldSize().y / 2,
                              defaultSkillColor);
            // The amount is passed as the maximum too, so the buff remembers the size of the full
            // shield.
            return StoreBuff(skill, skillShare, skillShare);
        case BuffType::HymnForHeroes:
            AddCreatureEffect(EffectKey(skill.buffType), "HymnForHeroesEffect", bodyTransform, GetWorldSize().y / 2,
                              defaultSkillColor, true);
            return StoreBuff(skill, skillShare);
        case BuffType::Judgment: return StoreBuff(skill, power.attack * skill.buffValue);
        case BuffType::Revenge:
            // A unit at full health gets no Revenge.
            if (creature->GetHpRate() != 1) StoreBuff(skill, skill.buffValue);
            return;
        // Wounds add up to at most 0.5: three of 0.2 give 0.2, 0.4 and then 0.5.
        case BuffType::Wound: return StoreBuff(skill, skill.buffValue, kDeepestWound, true);
        case BuffType::Concentration: return StoreBuff(skill, skill.buffValue, 1, true);
        case BuffType::GraceOfGod:
            // Nothing is stored for this type; a successful roll only creates the ball above the
            // unit's head.
            if (Succeeds(skill.buffValue))
                CoolTimeBall::Create(Position() + Vec2{0, GetWorldSize().y + kBallAboveTop}, this);
            return;
        case BuffType::MirrorOfDeath: return StoreBuff(skill, skill.buffValue);
        case BuffType::DaggerOfCronos:
            if (Succeeds(skill.buffValue)) StoreBuff(skill, kCronosStack, 1, true);
            return;
        case BuffType::Endurance:
            // Knockback and Float are not stored as buffs by this function, so removing them does
            // nothing; they are in the list for the sake of `Resists`.
            for (BuffType harmful : kHarmfulBuffs) RemoveBuff(harmful);
            return StoreBuff(skill, skill.buffValue);
    }
}

bool CreatureSprite::Resists(BuffType type) {
    // This immunity comes from the creature's definition and needs no roll, whereas Endurance
    // below wards off a harmful buff only with the chance given by its value.
    if (creature->creatureBase->specialRes >= kImmuneResistance && std::ranges::count(kControlBuffs, type)) {
        ShowWord(Localization::Format("제어기술면역"), kAlarmColor, kImmuneWordScale);
        return true;
    }
    const Buff* endurance = creature->FindBuff(BuffType::Endurance);
    if (!endurance || !std::ranges::count(kHarmfulBuffs, type) || !Succeeds(endurance->value)) return false;
    ShowWord(Localization::Format("면역"), kEnduredColor, kImmuneWordScale);
    return true;
}

void CreatureSprite::KnockBack(const CreatureSprite& attacker, const SkillBase& skill) {
    if (!Succeeds(skill.buffValue)) return;
    // A knockback's `buffTime` is how far from the attacker it ends.
    const float push =
        std::max(std::max(skill.buffTime, kLeastKnockbackReach) - Distance(attacker), kShortestKnockback);
    // The direction follows the way the attacker faces, not the side on which it stands.
    Rush(Position() + Vec2{attacker.isFlip ? -push : push, 0}, kKnockbackSeconds, false);
}

void CreatureSprite::Float() {
    // A shield blocks floating without being used up, while a stun breaks it.
    if (creature->FindBuff(BuffType::ShieldUp)) return;
    // A cast that is still waiting in the animator is cancelled, so that it does not start
    // afterwards.
    animator->ResetTrigger("Cast");
    animator->SetTrigger("Float");
}

void CreatureSprite::Stun(const SkillBase& skill) {
    // The shield is spent in place of the stun: nothing else of the stun takes effect.
    if (creature->FindBuff(BuffType::ShieldUp)) return RemoveBuff(BuffType::ShieldUp);
    // Resistance is worked out before this stun raises `specialResRate`, so the increase counts
    // only from the next stun on.
    const double resisted =
        creature->calAbility.GetSpecialResPercent(creature->specialResRate * creature->specialResRate);
    creature->specialResRate += skill.buffValue;
    animator->SetBool("Stun", true);
    animator->ResetTrigger("Cast");
    AddCreatureEffect(EffectKey(BuffType::Stun), "StunEffect", bodyTransform, GetWorldSize().y - kStunStarsBelowTop,
                      Color::White());
    // A `buffTime` of 4 with 0.25 resisted gives 3 seconds; with 0.9 resisted, 0.4 is raised to
    // the shortest stun of 0.5.
    const float seconds = std::max(static_cast<float>(skill.buffTime * (1 - resisted)), kShortestStun);
    AddBuff(BuffType::Stun, skill.buffValue, 0, seconds, false);
}

void CreatureSprite::Confuse(const SkillBase& skill) {
    ShowWord(Localization::Format("혼란"), kAlarmColor, kConfusedWordScale);
    // Another confusion on a confused unit only renews the buff, and keeps the aggro it has
    // gathered since.
    if (!IsConfused()) {
        creature->enemySide = creature->side;
        ForgetEnemies();
    }
    StoreBuff(skill, skill.buffValue);
}

// Called after `enemySide` has changed in either direction, as the remembered aggro and the target
// belong to the former enemies.
void CreatureSprite::ForgetEnemies() {
    aggroPoints.Clear();
    targetEnemy = nullptr;
    InitColor();
    ResetToIdle();
    // A stun that is still running outlasts the change of mind.
    if (creature->FindBuff(BuffType::Stun)) animator->SetBool("Stun", true);
}

void CreatureSprite::Shock(const SkillBase& skill) {
    // Units larger than ordinary size cannot be shocked.
    if (creature->hugeRate > 1 || !Succeeds(skill.buffValue)) return;
    if (std::ranges::none_of(kShockableStates, [this](std::string_view state) { return animator->IsIn(state); }))
        return;
    // The colour lasts as long as the buff, both being given `buffTime`.
    colorEffectTime = skill.buffTime;
    SetBodyColor(shockColor);
    ResetToIdle();
    // From here on `Think` and `NothingToDoAI` leave the unit alone. The flag is cleared by
    // `RemoveBuff`, so the buff stored next is what ends the shock.
    isShock = true;
    StoreBuff(skill, skill.buffValue);
}

void CreatureSprite::ShowWord(std::string word, Color color, float scale) {
    if (const auto text = creatureUI->CreateDamageText())
        text->StartAnimation(std::move(word), color, kWordSpeed, scale, false);
}

void CreatureSprite::StoreBuff(const SkillBase& skill, double value, double maxValue, bool isAddValue) {
    AddBuff(skill.buffType, value, maxValue, skill.buffTime, isAddValue);
}

// Adding to a running buff changes its value but neither its maximum nor its remaining time, so
// stacks end together with the first one. Otherwise the new value and time replace the old, even
// if they are smaller, while the higher maximum is kept.
void CreatureSprite::AddBuff(BuffType type, double value, double maxValue, float time, bool isAddValue) {
    std::shared_ptr<Buff>& buff = creature->buffs[type];
    if (!buff) {
        buff = std::make_shared<Buff>(type, value, maxValue, time);
    } else if (isAddValue) {
        buff->value += value;
    } else {
        buff->value = value;
        buff->maxValue = std::max(buff->maxValue, maxValue);
        buff->remainTime = time;
    }
    // A maximum of 0 means that the value has no cap.
    if (buff->maxValue != 0) buff->value = std::min(buff->value, buff->maxValue);
    creatureUI->UpdateUI();
}

/// At most one buff ends in a step, and those after it wait for the next.
void CreatureSprite::FixedUpdate() {
    if (!creature || creature->buffs.empty()) return;
    // Buffs run on field time, so they slow down and speed up with `objectSpeed`.
    const float seconds = Time::kFixedStep * BattleField::Instance()->objectSpeed;
    for (const auto& [type, buff] : creature->buffs) {
        // Three stacks of 0.1 give a rate of 0.7; `RemoveBuff` sets it back to 1.
        if (type == BuffType::DaggerOfCronos) creature->coolSpdRate = static_cast<float>(1 - buff->value);
        if (type == BuffType::HealAll) {
            // The drain is a fifteenth of the maximum per second: a full overheal of 300 loses 20
            // a second and is gone after 15.
            buff->value -= buff->maxValue / kOverhealDrainSeconds * seconds;
            if (buff->value <= 0) return RemoveBuff(type);
        }
        buff->remainTime -= seconds;
        // Removing erases the entry that the loop stands on, so the function must return at once
        // and not go on iterating.
        if (buff->remainTime <= 0) return RemoveBuff(type);
    }
}

void CreatureSprite::RemoveBuff(BuffType buffType) {
    // Everything below runs only for a buff that was really there, so callers may remove one
    // without checking first.
    if (creature->buffs.erase(buffType) == 0) return;
    // `isShock` is cleared before the call, because `NothingToDoAI` returns at once while it is
    // set.
    if (buffType == BuffType::ElectricShock && std::exchange(isShock, false)) NothingToDoAI();
    if (buffType == BuffType::Stun) animator->SetBool("Stun", false);
    if (buffType == BuffType::DaggerOfCronos) creature->coolSpdRate = 1;
    if (buffType == BuffType::Confuse) {
        // The enemy side is restored first, so that the unit is already itself again when
        // `ForgetEnemies` resets its colour and state.
        creature->ResetEnemySide();
        ForgetEnemies();
    }
    RemoveCreatureEffect(EffectKey(buffType));
    creatureUI->UpdateUI();
}

void CreatureSprite::AddCreatureEffect(const std::string& name, std::string_view pooledName, const Handle<Node>& parent,
                                       float height, Color color, bool fixedLookAt) {
    // An earlier effect of the same name is stopped first; overwriting its handle would leave it
    // with nobody to stop it.
    RemoveCreatureEffect(name);
    creatureEffects[name] =
        CreatureEffect::Create(*this, parent, Position() + Vec2{0, height}, color, pooledName, fixedLookAt);
}

void CreatureSprite::RemoveCreatureEffect(const std::string& name) {
    // The entry leaves the map in any case, even if the effect itself is no longer this unit's to
    // stop.
    const auto entry = creatureEffects.extract(name);
    // An effect that has run out by itself may be on another unit by now.
    if (entry && entry.mapped() && entry.mapped()->creatureSprite == this) entry.mapped()->StopAndDestroy();
}
