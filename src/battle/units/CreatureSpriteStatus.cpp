// What a unit does in every frame, and the commands that set its animator's parameters.
#include "battle/field/BattleField.h"
#include "battle/units/CreatureSprite.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "player/Player.h"
#include "player/stage/BattleLog.h"
#include "player/stage/Stage.h"

namespace {

using Status = Creature::Status;

// FollowAnimation compares these with the animator's present state, so the names must match the
// animator's.
constexpr uint32_t kIdleState = Animator::Hash("Idle");
constexpr uint32_t kWalkState = Animator::Hash("Walk");
constexpr uint32_t kRunState = Animator::Hash("Run");
constexpr uint32_t kAttackState = Animator::Hash("Attack");
constexpr uint32_t kCastState = Animator::Hash("Cast");
constexpr uint32_t kStunState = Animator::Hash("Stun");
constexpr uint32_t kFloatState = Animator::Hash("Float");

/// World units a second at a move speed of 1.
constexpr float kPace = 2;
// From this walking speed on, WalkingSpeed turns on the Run parameter.
constexpr float kRunningSpeed = 2;
/// The share of a super potion's gain that counts outside the expedition.
constexpr float kSideModePotionShare = 0.2f;
/// How far past the end of the ground a march aims.
constexpr float kBeyondTheEnd = 10;
// Negative, so that friends turn away from a target that one blow will finish.
constexpr float kOverkillAggro = -0.5f;

}  // namespace

void CreatureSprite::Update() {
    if (!creature) return;
    const Handle<BattleField> field = BattleField::Instance();
    // A cast that begins or ends in this frame changes the field's speed only for the next one.
    const float objectSpeed = field->objectSpeed;
    animatorSpeed = creature->IsLive() ? FollowAnimation(objectSpeed) : objectSpeed;
    animator->speed = animatorSpeed;
    // Cool time runs in the field's time, not at the unit's own animation speed, and stands still
    // for the dead and after the end of the stage.
    if (creature->IsLive() && !field->stageInfo->isEndStage) ReduceSkillCoolTime(objectSpeed * Time::Delta(), false);
    CountDownColor(objectSpeed * Time::Delta());
}

void CreatureSprite::LateUpdate() {
    // The dead are drawn as if they lay beyond the far edge of the ground, so that they hide nobody who still fights.
    const float groundY = Position().y + (IsLive() ? 0 : BattleField::groundOneSize.y);
    sortingGroup->order = BattleField::Instance()->GetSortingOrder(groundY, 0) + 1;
}

// The animator leads and the creature's status follows: comparing the old status with the present
// state shows when a state was entered or left. The result is the animator's speed for this frame.
// A state that matches none of the known ones leaves the status as it is.
float CreatureSprite::FollowAnimation(float objectSpeed) {
    const uint32_t state = animator->StateHash();
    const Status before = creature->status;
    const bool isWalking = state == kWalkState || state == kRunState;
    if ((state == kFloatState) != (before == Status::Float)) animator->SetBool("IsFloat", state == kFloatState);
    // Catches a cast that was cut short, for instance by a stun, and so never reached the event
    // that ends it.
    if (state != kCastState && before == Status::Cast) BattleField::Instance()->EndCast(this);
    bodyRigidbody2D->lockX = !isWalking;

    float speed = objectSpeed;
    if (isWalking) {
        creature->status = Status::Walk;
        // A zero vector means that there is no goal. The unit then plays the walk on the spot at
        // the field's speed.
        if (!IsNear(targetMovePosition, {})) {
            speed *= WalkingSpeed();
            // At a walking speed of 1.5, a field speed of 1 and a frame of 0.02 seconds, the step
            // is 0.02 * 2 * 1.5 = 0.06 units. The same speed drives the clip, so the steps match
            // the ground covered.
            node().SetPosition(MoveTowards(Position(), targetMovePosition, Time::Delta() * kPace * speed));
        }
    } else if (state == kAttackState) {
        creature->status = Status::Attack;
        speed *= static_cast<float>(creature->calAbility.attackSpd);
    } else if (state == kCastState) {
        // The old status limits this to the first frame of the cast.
        if (before != Status::Cast) BattleField::Instance()->StartCast(this);
        creature->status = Status::Cast;
        // Replaces the field's speed instead of multiplying it, so the caster is not held back
        // when the field slows down.
        speed = static_cast<float>(creature->calAbility.GetCastSpeed());
    } else if (state == kFloatState) {
        creature->status = Status::Float;
    } else if (state == kStunState) {
        creature->status = Status::Stun;
    } else if (state == kIdleState && before != Status::Idle) {
        // Must be set before NothingToDoAI, since Attack and Walk read it: with the old status
        // they would take the unit to be busy already and not set the animator's parameters.
        creature->status = Status::Idle;
        BattleField::Instance()->EndCast(this);
        NothingToDoAI();
    }

    // A rush sets its own facing, or keeps the old one for a recoil, and Face would overwrite it.
    if (!rushTask) Face(isWalking);
    UpdateFlip();
    return speed;
}

// The super potion speeds up only the left side. With a rate of 2, an own speed of 1.5 and a
// passive bonus of 0.5, the result is 2 * 2 = 4 on a fellowship stage and 1.2 * 2 = 2.4 elsewhere.
float CreatureSprite::WalkingSpeed() {
    const float ownSpeed = static_cast<float>(creature->calAbility.moveSpd);
    if (creature->side != Creature::Side::Left || Player::main().superPotionRemainTime <= 0) return ownSpeed;

    const Handle<BattleField> field = BattleField::Instance();
    const float rate = Player::main().speedUpRate;
    const float factor = field->stageInfo->IsFellowshipStage() ? rate : (rate - 1) * kSideModePotionShare + 1;
    const float speed = factor * (ownSpeed + static_cast<float>(field->passiveAbility.moveSpd));
    // The parameter is touched only when the speed has changed.
    if (std::exchange(currentMoveSpeed, speed) != speed) animator->SetBool("Run", speed >= kRunningSpeed);
    return speed;
}

// A walking unit looks where it goes, any other at its enemy. Without a goal, at the goal, or with
// itself as the target, it keeps its facing.
void CreatureSprite::Face(bool isWalking) {
    if (isWalking) {
        const Vec2 position = Position();
        const bool hasWayToGo = !IsNear(targetMovePosition, {}) && !IsNear(targetMovePosition, position);
        if (hasWayToGo) isFlip = position.x > targetMovePosition.x;
    } else if (targetEnemy && targetEnemy != this) {
        LookAhead(targetEnemy->Position());
    }
}

// copysign turns the body and keeps its size. The body is then shifted away from its facing: at a
// scale of 1 and a standBack of 0.2, x is -0.2, or 0.2 when flipped. The shadow gets the same
// shift to stay beneath it.
void CreatureSprite::UpdateFlip() {
    const Vec2 scale = bodyTransform->LocalScale();
    bodyTransform->SetLocalScale({std::copysign(scale.x, isFlip ? -1.f : 1.f), scale.y});
    const Vec2 place{-standBack * bodyTransform->LocalScale().x, 0};
    bodyTransform->SetLocalPosition(place);
    shadowSpriteRenderer->node().SetLocalPosition(place);
}

void CreatureSprite::CountDownColor(float seconds) {
    if (colorEffectTime <= 0) return;
    // Stopping at exactly 0 makes the comparison below reliable, and the check above then ends the
    // countdown.
    colorEffectTime = std::max(colorEffectTime - seconds, 0.f);
    if (colorEffectTime == 0) return SetBodyColor(defaultColor);
    UpdateWash();
}

// A unit that already attacks changes its target without having its animation parameters set
// again.
void CreatureSprite::Attack(Handle<CreatureSprite> enemy) {
    targetEnemy = std::move(enemy);
    targetMovePosition = {};
    if (creature->status == Status::Attack) return;
    animator->SetBool("Attack", true);
    animator->SetBool("Walk", false);
}

// Refused while any cool time is left. An empty handle keeps the present enemy. The cool time is
// filled as the clip is triggered, before the skill takes effect.
void CreatureSprite::Cast(Handle<CreatureSprite> enemy) {
    if (!IsLive() || creature->remainCoolTime != 0) return;
    if (enemy) targetEnemy = std::move(enemy);
    targetMovePosition = {};
    creature->FillCoolTime();
    animator->SetTrigger("Cast");
    animator->SetBool("Attack", false);
    animator->SetBool("Walk", false);
    if (battleLog) battleLog->Cast();
}

void CreatureSprite::Walk(Vec2 target) {
    if (creature->calAbility.moveSpd == 0) return;
    if (creature->status != Status::Walk) {
        // Friends are gathered when a walk begins, not while it goes on; a later call during the
        // walk only moves the goal. SpreadOverkill uses this list.
        friends = FindCreaturesInRange(creature->side, true, false, BattleField::groundOneSize.x / 2);
        animator->SetBool("Attack", false);
        animator->SetBool("Walk", true);
    }
    targetMovePosition = target;
}

void CreatureSprite::WalkToAttack(Handle<CreatureSprite> target) {
    const SkillBase& skill = *creature->normalSkill;
    if (!IsValidTarget(*target, skill)) return;
    if (IsLiveInRange(target, skill.rangeCalcurated)) return Attack(std::move(target));
    // Must run before targetEnemy is overwritten, as the comparison finds out whether the target
    // is new.
    if (target != targetEnemy && IsOfClass(CreatureClassType::Hero)) SpreadOverkill(*target);
    targetEnemy = std::move(target);
    Walk(GetTargetPositionInRange(*targetEnemy, skill.rangeCalcurated, false));
}

// Estimates one normal blow against the target's full health. If 120 damage meets an hpMax of 100,
// each friend gets -0.5 aggro for it and is more likely to choose someone else.
void CreatureSprite::SpreadOverkill(CreatureSprite& target) {
    bool isCritical = false;
    const double damage = target.creature->CalDamage(*creature, *creature->normalSkill, isCritical);
    if (damage < target.creature->calAbility.hpMax) return;
    for (const auto& each : friends) {
        if (each) each->AddAggroPoint(target, kOverkillAggro, false);
    }
}

void CreatureSprite::WalkToEnemy() {
    targetEnemy = nullptr;
    if (const auto enemy = BattleField::Instance()->FindAnyCreature(creature->enemySide)) Walk(enemy->Position());
}

// Aims beyond the ground, so that the unit does not arrive and stop at the edge. Its height stays
// the same.
void CreatureSprite::WalkToEnd() {
    targetEnemy = nullptr;
    const bool goesLeft = creature->side == Creature::Side::Right;
    Walk({goesLeft ? -kBeyondTheEnd : BattleField::Instance()->groundFullSize.x + kBeyondTheEnd, Position().y});
}

void CreatureSprite::ResetToIdle() {
    for (std::string_view parameter : {"Attack", "Walk", "Dead", "Stun", "IsFloat"})
        animator->SetBool(parameter, false);
    // A trigger that is still waiting could otherwise start a float or a cast right after the
    // reset.
    animator->ResetTrigger("Float");
    animator->ResetTrigger("Cast");
}
