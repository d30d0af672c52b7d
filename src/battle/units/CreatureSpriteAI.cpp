// How a unit decides what to do next, and whom to fight.
#include <algorithm>

#include "battle/field/BattleField.h"
#include "battle/hud/TopPanel.h"
#include "battle/units/CreatureSprite.h"
#include "engine/base/Random.h"
#include "player/PlayerEvents.h"
#include "player/stage/Stage.h"

namespace {

using Side = Creature::Side;
using Status = Creature::Status;

// Counted in ticks of 0.05 s, a new choice comes every 10 ticks, about 0.5 s, and an attack check
// every 5, about 0.25 s. Tick 0 satisfies both.
constexpr float kTickSeconds = 0.05f;
constexpr int kTicksPerChoice = 10;
constexpr int kTicksPerAttackCheck = 5;

/// Anything but a hero lets most of its chances to cast go by.
constexpr float kBeastCastChance = 0.3f;
constexpr float kPostponeSeconds = 1;

/// The hell circle prefers a victim who is about to cast.
constexpr float kAboutToCastSeconds = 5;
constexpr float kCircleChanceAboutToCast = 0.7f;
constexpr float kCircleChance = 0.4f;

constexpr float kSightedAggro = 0.01f;
constexpr float kNearestAggro = 0.02f;
// Keeps a far target's weight above zero, since `AddAggroPoint` drops points that weigh nothing.
constexpr float kLeastAggroWeight = 0.001f;

}  // namespace

// The former task is stopped first, so that two loops do not think for one unit.
void CreatureSprite::StartAI(float startDelay) {
    StopAI();
    aiTask = StartTask(RunAI(startDelay));
}

Task CreatureSprite::RunAI(float startDelay) {
    co_await Seconds{startDelay};
    // The loop has no end of its own; it runs until the task is stopped.
    for (int64_t tick = 0;; ++tick) {
        co_await Seconds{kTickSeconds};
        Think(tick);
    }
}

// `status` is read once, so a unit that starts walking in the Idle branch does not also run the
// Walk branch in the same tick.
void CreatureSprite::Think(int64_t tick) {
    if (!creature || !creature->IsValid()) return;
    const Status status = creature->status;
    if (status == Status::Stun || status == Status::Float) return;
    // A confused unit casts as soon as its skill is ready. This bypasses `DecideToCast`, so
    // neither the auto-skill switch nor the beast's chance holds it back.
    if (IsConfused() && IsSkillReady()) Cast(targetEnemy);
    if (rushTask || isShock) return;

    const bool choosesAgain = tick % kTicksPerChoice == 0;
    if (status == Status::Idle && choosesAgain) NothingToDoAI();
    if (status == Status::Walk) ThinkWhileWalking(choosesAgain);
    if (status == Status::Attack && tick % kTicksPerAttackCheck == 0) ThinkWhileAttacking();
}

void CreatureSprite::ThinkWhileWalking(bool choosesAgain) {
    if (!targetEnemy || !targetEnemy->IsLive()) return NothingToDoAI();
    const Handle<CreatureSprite> chosen = choosesAgain ? FindAggro(kNoLimit) : nullptr;
    // The walk is ordered again on each tick because the target may have moved; only the choice of
    // target waits for the tenth tick.
    WalkToAttack(chosen ? chosen : targetEnemy);
}

void CreatureSprite::ThinkWhileAttacking() {
    const bool isOver = BattleField::Instance()->stageInfo->isEndStage;
    if (isOver || !IsLiveInRange(targetEnemy, creature->normalSkill->rangeCalcurated)) return NothingToDoAI();
    // A more wanted enemy comes before casting, so a skill is considered only while the current
    // target remains the favourite.
    if (const auto chosen = FindAggro(kNoLimit); chosen && chosen != targetEnemy) return WalkToAttack(chosen);
    if (DecideToCast()) CastActiveSkill();
}

bool CreatureSprite::IsSkillReady() const {
    // The cooldown must be exactly 0 to count as over, so whatever counts it down has to stop
    // there.
    return creature->activeSkill->attackType != SkillBase::AttackType::None && creature->remainCoolTime == 0;
}

bool CreatureSprite::DecideToCast() {
    if (!IsSkillReady()) return false;
    if (creature->side == Side::Left && !TopPanel::Instance()->IsAutoSkill()) return false;
    if (IsOfClass(CreatureClassType::Hero) || Random::Value() <= kBeastCastChance) return true;
    // A failed roll costs one more second of cooldown. Without it the roll would be repeated about
    // four times a second, and a 30% chance would come true within one second in some 76% of
    // cases.
    creature->remainCoolTime += kPostponeSeconds;
    return false;
}

// Monsters are handled first, whatever their skill's code. Where no branch casts, the cooldown is
// left alone and the next attack check tries again.
void CreatureSprite::CastActiveSkill() {
    const SkillBase& skill = *creature->activeSkill;
    if (IsOfClass(CreatureClassType::Monster)) {
        Cast(targetEnemy);
    } else if (skill.code == "HellCircle") {
        ChooseHellCircleTarget();
        Cast(targetEnemy);
    } else if (skill.code == "Revive") {
        // The search is centred on the unit's own x but on the field's y. The unit casts on
        // itself, and only if there is someone to raise.
        const Vec2 center{BodyCenter().x, BattleField::Instance()->node().Position().y};
        if (!FindRevivable(center, skill.effectRangeCalcurated).empty()) Cast(this);
    } else if (skill.code == "HealAll" || skill.code == "HymnForHeroes" ||
               skill.buffType == SkillBase::BuffType::ShieldUp) {
        Cast(this);
    } else if (IsLiveInRange(targetEnemy, skill.rangeCalcurated)) {
        Cast(targetEnemy);
    }
}

// Victims are rolled for from the strongest down, and the first success becomes the target. If the
// strongest is not about to cast and the second is, their chances are 0.4 and 0.6 * 0.7 = 0.42.
// When every roll fails, the old target stays.
void CreatureSprite::ChooseHellCircleTarget() {
    List victims = BattleField::Instance()->FindCreaturesInCameraArea(creature->enemySide, true, nullptr);
    std::ranges::stable_sort(victims, std::greater(), [](const auto& each) { return each->creature->offensivePoint; });
    for (const auto& victim : victims) {
        const bool isAboutToCast = victim->creature->GetRealRemainCoolTime() < kAboutToCastSeconds;
        if (Random::Value() <= (isAboutToCast ? kCircleChanceAboutToCast : kCircleChance)) {
            targetEnemy = victim;
            return;
        }
    }
}

void CreatureSprite::NothingToDoAI() {
    if (rushTask || isShock) return;
    const Stage& stage = *BattleField::Instance()->stageInfo;
    if (const auto chosen = FindAggro(kNoLimit); chosen && !stage.isEndStage) {
        WalkToAttack(chosen);
        // `isWakeUp` makes this event fire only at the first target the unit chooses here.
        if (!isWakeUp) PlayerEvents::WakeUpCreatureEvent(this);
        isWakeUp = true;
    } else if (!ShouldMarch()) {
        ResetToIdle();
    } else if (stage.IsDuel()) {
        WalkToEnemy();
    } else {
        WalkToEnd();
    }
}

bool CreatureSprite::ShouldMarch() const {
    const Handle<BattleField> field = BattleField::Instance();
    const Stage& stage = *field->stageInfo;
    if (IsConfused() || (creature->side == Side::Right && !stage.IsDuel())) return false;
    if (!stage.IsFellowshipStage()) return !stage.isEndStage;
    return !field->IsExistRewardBox() && !TopPanel::Instance()->IsStopMove();
}

// Remembered enemies come first, and on equal points the earlier entry wins. Entries that are
// dead, out of range or no longer hostile are skipped, not erased.
Handle<CreatureSprite> CreatureSprite::FindAggro(float range) {
    const AggroTable::Entry* best = nullptr;
    for (const AggroTable::Entry& entry : aggroPoints) {
        if (best && entry.point <= best->point) continue;
        if (IsLiveInRange(entry.sprite, range) && IsEnemy(*entry.sprite)) best = &entry;
    }
    // `best` points into the table, so it must be used before anything is added there.
    if (best) return best->sprite;

    const float sight = range == kNoLimit ? BattleField::groundOneSize.x : range;
    Handle<CreatureSprite> nearest;
    for (const auto& each : FindCreaturesInRange(creature->enemySide, true, false, sight, nearest)) {
        AddAggroPoint(*each, kSightedAggro, false);
    }
    // The nearest gets 0.01 + 0.02 = 0.03 before weighting against 0.01 for the others, so later
    // calls find these enemies in the table without looking around again.
    if (nearest) AddAggroPoint(*nearest, kNearestAggro, false);
    return nearest;
}

void CreatureSprite::AddAggroPoint(CreatureSprite& targetSprite, float point, bool withFriends) {
    if (!IsEnemy(targetSprite)) return;
    // A confused unit counts its own side as enemies, itself included, so it gives itself no
    // points.
    if (&targetSprite == this) point = 0;
    if (point > 0) {
        // Only positive points are weighed; zero or negative ones reach the table unchanged.
        point *= AggroWeight(targetSprite);
        if (point <= 0) return;
    }
    aggroPoints.Add(targetSprite, point);
    if (!withFriends) return;
    const float earshot = BattleField::groundOneSize.x;
    for (const auto& each : friends) {
        // Friends receive the weighed points and weigh them again from where they stand. Passing
        // false keeps them from spreading the points further.
        if (each && Distance(*each) < earshot) each->AddAggroPoint(targetSprite, point, false);
    }
}

/// A target ahead matters less the further it is; one that has got behind the line matters more.
float CreatureSprite::AggroWeight(const CreatureSprite& target) const {
    // With a hero's range of 4 the limit is 5, so a target ahead at a gap of 1 weighs 0.8, and one
    // at a gap of 6 gets the least weight, 0.001. A target behind at a gap of 3 weighs 3.
    const float distance = Distance(target);
    const float lead = target.Position().x - Position().x;
    if (creature->side == Side::Left ? lead < 0 : lead > 0) return distance;
    const float limit = IsOfClass(CreatureClassType::Hero) ? creature->normalSkill->rangeCalcurated + 1
                                                           : BattleField::groundOneSize.x / 2;
    return std::max((limit - distance) / limit, kLeastAggroWeight);
}
