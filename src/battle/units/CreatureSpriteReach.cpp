// Distances between units, whom a unit can reach, and its rushes.
#include "battle/field/BattleField.h"
#include "battle/units/CreatureSprite.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

namespace {

// Stands in for a weapon's range in GetMeleeRange when the unit holds no weapon.
constexpr float kBareHandRange = 0.5f;
/// A walk ends this far inside the range, so that a nudge does not take the target out of it.
constexpr float kRangeMargin = 0.1f;
// Replaces a duration of 0. With 0 the loop in StartRush would not run at all and the unit would
// stay where it is.
constexpr float kShortestRush = 0.001f;
constexpr float kRecoilDistance = 0.3f;

// Ranges count from edge to edge, so this is added wherever a range is turned into a distance
// between centres.
float HalfWidths(const CreatureSprite& a, const CreatureSprite& b) {
    return a.BodyRadius() + b.BodyRadius();
}

}  // namespace

// A unit's own node is never scaled, so its collider's measures are world units.
Vec2 CreatureSprite::BodyCenter() const {
    return Position() + bodyCollider2D->offset;
}

float CreatureSprite::BodyRadius() const {
    return bodyCollider2D->radius;
}

Rect CreatureSprite::BodyBounds() const {
    const Vec2 center = BodyCenter();
    const Vec2 half{BodyRadius(), BodyRadius()};
    return Rect::Between(center - half, center + half);
}

// The gap between the edges of the two bodies. Centres 3 apart with radii 0.5 and 0.7 give 1.8,
// and overlapping bodies give a negative value, which is within a range of 0.
float CreatureSprite::Distance(const CreatureSprite& other) const {
    return ::Distance(BodyCenter(), other.BodyCenter()) - HalfWidths(*this, other);
}

// An empty handle or a dead unit is out of range, and a unit exactly at the range is still in it.
bool CreatureSprite::IsLiveInRange(const Handle<CreatureSprite>& other, float range) const {
    return other && other->IsLive() && Distance(*other) <= range;
}

// Matters only when a unit aims at itself. Melee skills and normal shots are refused then, while a
// ranged skill of another type is allowed.
bool CreatureSprite::IsValidTarget(const CreatureSprite& target, const SkillBase& skill) const {
    if (&target != this) return true;
    const bool isShot = skill.attackType == SkillBase::AttackType::Range && skill.type == SkillBase::Type::Normal;
    return !isShot && skill.attackType != SkillBase::AttackType::Melee;
}

CreatureSprite::List CreatureSprite::FindCreaturesInRange(Creature::Side side, bool isLive, bool withSelf,
                                                          float range) {
    Handle<CreatureSprite> nearest;
    return FindCreaturesInRange(side, isLive, withSelf, range, nearest);
}

CreatureSprite::List CreatureSprite::FindCreaturesInRange(Creature::Side side, bool isLive, bool withSelf, float range,
                                                          Handle<CreatureSprite>& nearCreatureSprite) {
    return BattleField::Instance()->FindCreaturesInArea(side, isLive, Position(), BodyRadius() + range,
                                                        withSelf ? this : nullptr, nearCreatureSprite);
}

CreatureSprite::List CreatureSprite::FindCreaturesInRangeWithCamera(Creature::Side side, float range) const {
    List found = BattleField::Instance()->FindCreaturesInCameraArea(side, true, nullptr);
    std::erase_if(found, [&](const Handle<CreatureSprite>& each) { return !IsLiveInRange(each, range); });
    return found;
}

CreatureSprite::List CreatureSprite::FindCreaturesInSkillWithCamera(Creature::Side side, const SkillBase& skill) const {
    List found = FindCreaturesInRangeWithCamera(side, skill.rangeCalcurated);
    std::erase_if(found, [&](const Handle<CreatureSprite>& each) { return !IsValidTarget(*each, skill); });
    return found;
}

// With toBack, the place is on the far side of the target as seen from this unit, or on the near
// side if the far one lies off the ground. On a ground 20 wide, a unit at 10 with a target at 19
// and a gap of 2 would land at 21, so it goes to 17.
Vec2 CreatureSprite::GetTargetPositionInRange(const CreatureSprite& target, float range, bool toBack) const {
    if (toBack) {
        const Vec2 there = target.Position();
        const float gap = HalfWidths(*this, target) + range;
        const bool goesRight =
            Position().x < there.x ? there.x + gap <= BattleField::Instance()->groundFullSize.x : there.x - gap < 0;
        return {goesRight ? there.x + gap : there.x - gap, there.y};
    }
    // Walks along the line between the centres. With centres 5 apart, half widths of 1 in sum and
    // a range of 1, toGo is 5 - 1.9 = 3.1, which leaves 0.9 between the edges. A unit that is near
    // enough stays put instead of stepping back.
    const Vec2 way = target.BodyCenter() - BodyCenter();
    const float toGo = way.Length() - (range - kRangeMargin + HalfWidths(*this, target));
    return toGo <= 0 ? Position() : CheckOutOfWorld(Position() + way.Normalized() * toGo);
}

// Keeps the whole body between the two ends of the ground. Only x is limited; y passes through.
Vec2 CreatureSprite::CheckOutOfWorld(Vec2 target) const {
    const float end = BattleField::Instance()->groundFullSize.x;
    return {std::min(std::max(target.x, BodyRadius()), end - BodyRadius()), target.y};
}

float CreatureSprite::GetMeleeRange() const {
    return creature->currentWpnEquipBase ? creature->currentWpnEquipBase->range : kBareHandRange;
}

// A new rush replaces the running one; two tasks would otherwise both set the position in the same
// frame. The facing is taken from the wanted place, before it is limited to the ground.
void CreatureSprite::Rush(Vec2 targetPosition, float duration, bool isLookAhead) {
    if (isLookAhead) LookAhead(targetPosition);
    StopRush();
    rushTask = StartTask(StartRush(CheckOutOfWorld(targetPosition), duration == 0 ? kShortestRush : duration));
}

// The parameters are copies because the coroutine goes on after its caller has returned. The last
// step sets the target itself, so a long frame cannot carry the unit past it.
Task CreatureSprite::StartRush(Vec2 targetPosition, float duration) {
    const Vec2 start = Position();
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame{};
        // Scaled by the animator's speed, so the rush keeps step with the clip that started it and
        // slows down along with it.
        elapsed += Time::Delta() * animatorSpeed;
        node().SetPosition(elapsed < duration ? Lerp(start, targetPosition, elapsed / duration) : targetPosition);
    }
}

void CreatureSprite::LookAhead(Vec2 target) {
    isFlip = target.x < Position().x;
}

// Keeps the present enemy if it is alive within limitDistance, otherwise takes one from FindAggro
// within that limit, and rushes up to it or behind it.
void CreatureSprite::RushToTarget(float duration, float range, float limitDistance, bool toBack) {
    if (!IsLiveInRange(targetEnemy, limitDistance)) targetEnemy = FindAggro(limitDistance);
    if (targetEnemy) return Rush(GetTargetPositionInRange(*targetEnemy, range, toBack), duration, true);

    // Nobody is within the limit, so an enemy at any distance merely gives the direction, and the
    // rush covers limitDistance. Without an enemy, the right side goes left and the left side goes
    // right.
    targetEnemy = FindAggro(kNoLimit);
    const bool goesLeft =
        targetEnemy ? targetEnemy->Position().x < Position().x : creature->side == Creature::Side::Right;
    Rush(Position() + Vec2{goesLeft ? -limitDistance : limitDistance, 0}, duration, true);
}

void CreatureSprite::RushToTargetEvent(float duration) {
    RushToTarget(duration, GetMeleeRange(), creature->activeSkill->rangeCalcurated, false);
}

// A duration of 0 becomes the shortest rush, which in effect is a jump.
void CreatureSprite::TeleportToTargetBackEvent() {
    RushToTarget(0, GetMeleeRange(), creature->activeSkill->rangeCalcurated, true);
}

// Does nothing unless the foremost enemy is within the normal skill's range. The unit then moves
// to the full range from it, on its own side's flank: left of it for the left side.
void CreatureSprite::RushToAllySideEvent(float duration) {
    const Handle<CreatureSprite> foremost = BattleField::Instance()->FindFarCreature(creature->enemySide);
    const float range = creature->normalSkill->rangeCalcurated;
    if (!IsLiveInRange(foremost, range)) return;
    targetEnemy = foremost;
    const float gap = range + HalfWidths(*this, *foremost);
    Rush(foremost->Position() + Vec2{creature->side == Creature::Side::Left ? -gap : gap, 0}, duration, true);
}

// Moves against the facing, and leaves the facing alone: a unit that looks right is pushed 0.3 to
// the left.
void CreatureSprite::KnockBackEvent(float duration) {
    Rush(Position() + Vec2{isFlip ? kRecoilDistance : -kRecoilDistance, 0}, duration, false);
}
