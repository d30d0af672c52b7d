// How a unit performs a skill, and what the skill does to whom it hits.
#include "battle/effects/CreatureUI.h"
#include "battle/effects/ThrowObject.h"
#include "battle/field/BattleField.h"
#include "battle/units/CreatureSprite.h"
#include "core/app/ResourceManager.h"
#include "core/framework/TextFormat.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "player/stage/BattleLog.h"
#include "player/stage/Stage.h"

namespace {

using AttackType = SkillBase::AttackType;
using BuffCycle = SkillBase::BuffCycle;
using BuffType = SkillBase::BuffType;

constexpr char kAnnouncement[] = "MonsterSkillEffect";
/// The aggro that a unit gains by taking all of its target's health.
constexpr float kAggroOfDealing = 0.3f;
/// The aggro that a second of melee blows draws, whatever their damage.
constexpr float kAggroOfMelee = 0.3f;

// Attack answers to normal and active skills alike, the other two cycles to one of them. Skills of
// further types trigger nothing, and the Damaged cycle is handled in TakeEffect.
bool IsTriggeredBy(BuffCycle cycle, const SkillBase& skill) {
    if (skill.type == SkillBase::Type::Normal) return cycle == BuffCycle::Attack || cycle == BuffCycle::NormalAttack;
    if (skill.type == SkillBase::Type::Active) return cycle == BuffCycle::Attack || cycle == BuffCycle::ActiveAttack;
    return false;
}

// For these skills Suffer skips the shield and leaves its value as it was.
bool PiercesShields(const SkillBase& skill) {
    return skill.code == "ShadowAttack" || skill.effectType == SkillBase::EffectType::Attach ||
           skill.effectType == SkillBase::EffectType::AttachFloor;
}

}  // namespace

void CreatureSprite::AttackEvent() {
    if (battleLog) battleLog->Attack();
    PerformSkill(creature->normalSkill);
}

// A follow pet plays its cast clip without a creature, hence the checks in the events of that clip.
void CreatureSprite::PrepareSkillEvent() {
    if (!creature || !AnnouncesSkill()) return;
    AddCreatureEffect(kAnnouncement, kAnnouncement, &node(), GetWorldSize().y / 2, defaultSkillColor);
    ResourceManager::PlayBattleSound("MonsterEffect");
}

// An empty code means the unit's own active skill; any other is cloned from its base for this
// creature. The cast is ended and its announcement removed first, whether or not the skill then
// finds a target.
void CreatureSprite::PerformSkillEvent(const std::string& skillCode) {
    if (!creature) return;
    BattleField::Instance()->EndCast(this);
    RemoveCreatureEffect(kAnnouncement);
    PerformSkill(skillCode.empty() ? creature->activeSkill : SkillBase::CloneBaseByCreature(skillCode, *creature));
}

// For clips without a skill effect, which still have to end their cast in the field.
void CreatureSprite::PerformNoActionSkillEvent() {
    BattleField::Instance()->EndCast(this);
}

void CreatureSprite::PerformPlaySoundEvent(const std::string& soundName) {
    ResourceManager::PlayBattleSound(soundName);
}

void CreatureSprite::PlayParticlesEvent(const std::string& partName) {
    if (creature) bodyTransform->Find(partName)->Get<ParticleSystem>()->Play();
}

void CreatureSprite::ShakeCameraEvent(float amount) {
    if (creature) BattleField::Instance()->ShakeCamera(amount);
}

// Strike hits at once and needs a live taker in range. Other skills leave the hit to a thrown
// object, which is created even if no taker was found. The sound plays in either case.
void CreatureSprite::PerformSkill(std::shared_ptr<const SkillBase> skill) {
    if (!skill || skill->code.empty()) return;
    const Handle<CreatureSprite> taker = ChooseTaker(*skill);
    if (skill->code != "Strike") {
        ThrowObject::CreateThrow(*this, taker, GetThrowTransform()->Position(), skill, skill->rsCode, GetThrowSprite());
    } else if (IsLiveInRange(taker, skill->rangeCalcurated)) {
        AttackEffect(*taker, *skill, 1);
    }
    PlaySkillSound(*skill);
}

// A random pick is limited to valid enemies in the camera's view and may be null. Otherwise the
// present enemy is kept while it is in range; a substitute from FindAggro serves this skill alone
// and does not replace targetEnemy.
Handle<CreatureSprite> CreatureSprite::ChooseTaker(const SkillBase& skill) {
    if (skill.targetType == SkillBase::TargetType::SpecifyRand) {
        const List candidates = FindCreaturesInSkillWithCamera(creature->enemySide, skill);
        return candidates.empty() ? nullptr : candidates[Random::Index(candidates.size())];
    }
    return IsLiveInRange(targetEnemy, skill.rangeCalcurated) ? targetEnemy : FindAggro(skill.rangeCalcurated);
}

// The first matching case wins, so an active melee skill plays its own sound, not the weapon's. A
// normal shot without a weapon is silent.
void CreatureSprite::PlaySkillSound(const SkillBase& skill) const {
    const auto& weapon = creature->currentWpnEquipBase;
    if (skill.type == SkillBase::Type::Active || skill.attackType == AttackType::Magic) {
        ResourceManager::PlayBattleSound(skill.rsCode);
    } else if (skill.attackType == AttackType::Range && weapon) {
        ResourceManager::PlayBattleSound(FormatText("{0}{1}", weapon->group, skill.attackType));
    } else if (skill.attackType == AttackType::Melee) {
        PlayMeleeSound(skill);
    }
}

// The skill's own sound goes first; the weapon's, or the bare-handed one, is a fallback for when
// that call reports failure.
void CreatureSprite::PlayMeleeSound(const SkillBase& skill) const {
    if (ResourceManager::PlayBattleSound(skill.rsCode)) return;
    const auto& weapon = creature->currentWpnEquipBase;
    ResourceManager::PlayBattleSound(weapon ? FormatText("{0}Melee", weapon->group) : "BlowHit");
}

// Applies one hit of a skill: revival, then damage or healing, then buffs, then what the attacker
// gains. The effect is positive for damage and negative for healing, and effectPower scales it.
void CreatureSprite::AttackEffect(CreatureSprite& taker, const SkillBase& skill, float effectPower) {
    if (!IsValidTarget(taker, skill) || !IsLive()) return;
    // Must come before TakeEffect: the revived unit has 0 health until the effect heals it.
    if (skill.code == "Revive") taker.Revive(*this);

    bool isCritical = false;
    const double effect = taker.TakeEffect(*this, skill, effectPower, isCritical);
    if (skill.buffType != BuffType::None) taker.AddBuff(*this, skill);
    if (IsTriggeredBy(creature->buffSkill->buffCycle, skill)) UseBuffSkill(taker);
    // A mirror may have thrown the blow back.
    if (!IsLive()) return;

    // A critical hit uses up Concentration. It also heals by a share of the damage, rounded up: 51
    // damage at a criHeal of 0.1 gives 6.
    if (isCritical) {
        RemoveBuff(BuffType::Concentration);
        if (effect > 0) Heal(std::ceil(effect * creature->calAbility.criHeal));
    }
    if (taker.IsLive()) {
        // Taking 50 of 200 health gives 0.25 * 0.3 = 0.075.
        AddAggroPoint(taker, static_cast<float>(effect / taker.creature->calAbility.hpMax) * kAggroOfDealing, false);
    }
}

// buffSelf chooses who receives the buff; this unit is its giver in both cases.
void CreatureSprite::UseBuffSkill(CreatureSprite& other) {
    const std::shared_ptr<const SkillBase> skill = creature->buffSkill;
    (skill->buffSelf ? *this : other).AddBuff(*this, *skill);
}

// Returns what the unit really suffered, negative for healing. isCritical is cleared first, so
// that the early return does not leave the caller an old value.
double CreatureSprite::TakeEffect(CreatureSprite& attacker, const SkillBase& skill, float effectPower,
                                  bool& isCritical) {
    isCritical = false;
    if (!creature || !creature->IsValid()) return 0;
    // Runs before the damage is worked out, so the answer to a blow comes even if the blow kills.
    if (creature->buffSkill->buffCycle == BuffCycle::Damaged) UseBuffSkill(attacker);

    const double damage = creature->CalDamage(*attacker.creature, skill, isCritical) * effectPower;
    // The log gets the full damage, before shields and remaining health cut it down.
    attacker.AddBattleLogDamage(damage);
    const double result = BattleField::Instance()->stageInfo->isEndStage ? 0 : Suffer(skill, damage, isCritical);
    const bool isHurt = result > 0;
    // Only the share that got through is mirrored: 30 suffered of 40 at full power gives 0.75.
    // Mirror makes the attacker hit itself, so the test for this unit as attacker is what stops an
    // endless exchange.
    if (isHurt && &attacker != this) Mirror(attacker, skill, std::min(result / damage, 1.0) * effectPower);

    // Comes after Mirror, so a fatal blow is thrown back too. Aggro is pointless once either side
    // is dead, hence the checks: the mirrored blow may have killed the attacker.
    if (creature->hp == 0) {
        Die();
    } else if (isHurt && IsLive() && attacker.IsLive()) {
        Resent(attacker, result);
    }
    // The shock colour takes precedence over the flash. CountDownColor restores the default colour
    // when the time is up.
    if (isHurt && GetBodyColor() != shockColor) {
        colorEffectTime = kFlashSeconds;
        SetBodyColor(damagedColor);
    }
    return result;
}

double CreatureSprite::Suffer(const SkillBase& skill, double damage, bool isCritical) {
    if (damage <= 0) {
        const double result = AddDamage(damage, isCritical);
        // Both values are negative here. A heal of 50 with 20 health missing gives -20 - -50 = 30,
        // which HealAll keeps as a buffer against later damage.
        if (const double overheal = result - damage; overheal > 0 && skill.buffType == BuffType::HealAll) {
            AddBuff(BuffType::HealAll, overheal, creature->calAbility.hpMax, kNoLimit, true);
        }
        return result;
    }
    // The shield swallows the whole blow, even one larger than its value: a shield of 10 hit for
    // 25 breaks, and no health is lost. Returning 0 also means no flash, mirroring or aggro.
    if (Buff* shield = creature->FindBuff(BuffType::ShieldUp); shield && !PiercesShields(skill)) {
        shield->value -= damage;
        if (shield->value <= 0) RemoveBuff(BuffType::ShieldUp);
        return 0;
    }
    double absorbed = 0;
    // The buffer pays before health does. With 30 in it, a blow of 50 takes 20 health, yet 50 is
    // returned, so the absorbed part still counts as suffered.
    if (Buff* overheal = creature->FindBuff(BuffType::HealAll)) {
        absorbed = std::min(overheal->value, damage);
        overheal->value -= absorbed;
        if (overheal->value <= 0) RemoveBuff(BuffType::HealAll);
    }
    return absorbed + AddDamage(damage - absorbed, isCritical);
}

// The attacker takes its own skill at the mirrored power. A power of 0.75 and a mirror value of
// 0.4 give 0.3, or 0.15 if the attacker's hugeRate is above 1.
void CreatureSprite::Mirror(CreatureSprite& attacker, const SkillBase& skill, double power) {
    const Buff* mirror = creature->FindBuff(BuffType::MirrorOfDeath);
    if (!mirror) return;
    power *= attacker.creature->hugeRate > 1 ? mirror->value / 2 : mirror->value;
    bool isCritical = false;
    attacker.TakeEffect(attacker, skill, static_cast<float>(power), isCritical);
}

// Aggro is the share of full health lost, plus a fixed amount per second for melee. A blow of 20
// from 200 at 1.5 attacks a second gives 0.1 + 0.3 / 1.5 = 0.3. The division makes fast and slow
// attackers draw the same fixed part over time.
void CreatureSprite::Resent(CreatureSprite& attacker, double damage) {
    double point = damage / creature->calAbility.hpMax;
    const double attackSpeed = attacker.creature->calAbility.attackSpd;
    if (attacker.creature->normalSkill->attackType == AttackType::Melee && attackSpeed != 0) {
        point += kAggroOfMelee / attackSpeed;
    }
    AddAggroPoint(attacker, static_cast<float>(point), true);
}

// Negative damage heals. The text shows the full amount, while the result is the health really
// lost: 25 damage against 10 health shows 25 and returns 10. Zero shows no text.
double CreatureSprite::AddDamage(double damage, bool isCritical) {
    if (damage == 0) return 0;
    creatureUI->CreateDamageText(damage, isCritical);
    return -creature->AddHp(-damage);
}

void CreatureSprite::Heal(double amount) {
    AddDamage(-amount, false);
    AddBattleLogDamage(-amount);
}

// A servant passes its damage on to its owner, so the owner's log collects it. Healing arrives
// here as a negative number.
void CreatureSprite::AddBattleLogDamage(double damage) {
    if (owner) return owner->AddBattleLogDamage(damage);
    if (battleLog) battleLog->AddDamage(damage);
}

void CreatureSprite::ReduceSkillCoolTime(float time, bool ignoreCoolSpd) {
    const float regained = creature->ReduceSkillCoolTime(time, ignoreCoolSpd);
    if (battleLog) battleLog->AddCool(regained);
}
