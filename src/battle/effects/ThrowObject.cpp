// The launch and the flight.
#include "battle/effects/ThrowObject.h"

#include "battle/field/BattleField.h"
#include "battle/units/CreatureSprite.h"
#include "core/app/GameManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/framework/TextFormat.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(ThrowObject);

namespace {

using EffectType = SkillBase::EffectType;

// World units above the aim at which the dropping effect types start.
constexpr float kDropHeight = 6;
/// A strike from the sky lands just in front of its victim.
constexpr float kInFrontOfFeet = 0.05f;
constexpr float kSpinDegreesPerSecond = -1080;
/// A tail appears only after this distance, so that it does not stick out of the thrower's back.
constexpr float kTailStart = 0.5f;
// How far the source is moved ahead of the thrower, as a multiple of `objectScale`.
constexpr float kSourceLead = 1.5f;

}  // namespace

Handle<ThrowObject> ThrowObject::CreateThrow(CreatureSprite& attacker, const Handle<CreatureSprite>& specifyTarget,
                                             Vec2 shootPosition, std::shared_ptr<const SkillBase> skill,
                                             std::string_view pooledName, Sprite throwSprite) {
    if (pooledName.empty()) {
        GameManager::LogEvent("DebugLog", "CreateThrow", FormatText("{0}/{1}", attacker.node().name, skill->name));
    }
    const auto object = PoolingSystem::Instance()->InstantiateAPS<ThrowObject>(
        pooledName, true, BattleField::Instance()->effectTransform);
    if (!object) return nullptr;
    object->attacker = &attacker;
    object->specifyTarget = specifyTarget;
    object->skill = std::move(skill);
    // Fixed at the launch: a template speed of 15 and an attack speed of 2 give 30 world units a
    // second, and later changes to the attacker do not alter this flight.
    object->currentThrowSpeed = object->throwSpeed * static_cast<float>(attacker.creature->calAbility.attackSpd);
    // The picture must be set before Init, which measures its bounds to centre it.
    if (throwSprite && object->spriteRenderer) object->spriteRenderer->sprite = throwSprite;
    // InitPosition reads the attacker, the target and the skill set above, and Init reads the two
    // positions that it works out.
    object->InitPosition(shootPosition);
    object->Init();
    return object;
}

void ThrowObject::Bind(Binder& bind) {
    bind.Field("objectTransform", objectTransform);
    bind.Field("hitParticleSystem", hitParticleSystem);
    bind.OptionalField("spriteRenderer", spriteRenderer);
    bind.OptionalField("tailSpriteRenderer", tailSpriteRenderer);
    bind.OptionalField("tailTransform", tailTransform);
    bind.OptionalField("particleObject", particleObject);
    bind.Value("tailScaleByDistance", tailScaleByDistance);
    bind.Value("tailScaleMax", tailScaleMax);
    bind.Value("throwSpeed", throwSpeed);
    bind.Value("overrideColor", overrideColor);
    bind.Value("isRotateAnimation", isRotateAnimation);
}

void ThrowObject::OnCreated() {
    sortingGroup = node().Get<SortingGroup>();
    allParticleSystems.Collect(node());
    // The template's colour is kept because Init overwrites it, and a later white use has to bring
    // it back.
    if (tailSpriteRenderer) tailColor = tailSpriteRenderer->color;
}

// Works out both ends of the flight. The aim is fixed here, so a target that moves during the
// flight is not chased.
void ThrowObject::InitPosition(Vec2 shootPosition) {
    const CreatureSprite& reference = specifyTarget ? *specifyTarget : *attacker;
    const EffectType type = skill->effectType;
    Vec2 aim = specifyTarget ? specifyTarget->BodyCenter() : AimWithoutTarget();
    switch (type) {
        case EffectType::None:
            // A template that does not fly plays at the shooting point instead of at the aim.
            if (throwSpeed == 0) aim = shootPosition;
            break;
        case EffectType::Throw:
        case EffectType::Attach: break;
        case EffectType::Floor:
        case EffectType::AttachFloor:
        case EffectType::DropFloor: aim.y = reference.Position().y; break;
        case EffectType::Mid:
        case EffectType::DropMid: aim.y = BattleField::Instance()->node().Position().y; break;
        case EffectType::RandFloor:
            aim = {aim.x + Random::Value() * reference.GetWorldSize().x / 3, reference.Position().y - kInFrontOfFeet};
            break;
    }
    const bool drops = type == EffectType::DropFloor || type == EffectType::DropMid;
    targetPosition = aim;
    // Only a throw starts at the shooting point. With an aim of (4, 1) a drop starts at (4, 7),
    // and the other types start at the aim itself, so they arrive in their first Update.
    sourcePosition = type == EffectType::Throw ? shootPosition : aim + Vec2{0, drops ? kDropHeight : 0};
}

// Picks a point in front of the attacker. With a range of 6 and a body centre at x 2, an attacker
// that is not flipped aims at 8, and SpecifyRand spreads that from 6 to 10. The melee range is
// added as it is, with no sign from `isFlip`.
Vec2 ThrowObject::AimWithoutTarget() const {
    const float range = skill->rangeCalcurated;
    Vec2 aim = attacker->BodyCenter();
    if (skill->attackType == SkillBase::AttackType::Melee) {
        aim.x += attacker->GetMeleeRange();
    } else {
        aim.x += attacker->isFlip ? -range : range;
    }
    if (skill->targetType == SkillBase::TargetType::SpecifyRand) aim.x += Random::Range(-range / 3, range / 3);
    return aim;
}

void ThrowObject::Init() {
    isArrived = false;
    objectTime = 0;
    objectScale = 0;
    node().SetPosition(sourcePosition);
    // Depth follows the target's feet, not the aim, which may be the centre of its body.
    const float groundY = specifyTarget ? specifyTarget->Position().y : targetPosition.y;
    sortingGroup->order = BattleField::Instance()->GetSortingOrder(groundY, 1);

    const Color color = overrideColor ? attacker->defaultSkillColor : Color::White();
    // Particles drawn for a range of 2 are doubled when the skill reaches 4. A range of 0 keeps
    // their size and avoids a division by zero.
    allParticleSystems.Dress(skill->effectRange == 0 ? 1 : skill->effectRangeCalcurated / skill->effectRange, color);
    if (tailSpriteRenderer)
        tailSpriteRenderer->color = color == Color::White() ? tailColor : color.WithAlpha(tailColor.a);
    objectTransform->SetActive(true);
    // Must come before CheckSpriteCenter, which reads the scale set here and then moves
    // `sourcePosition`, from which the angle is taken.
    TurnToAim();
    if (spriteRenderer) {
        spriteRenderer->color = attacker->defaultColor;
        CheckSpriteCenter();
    }
    // A pooled tail would otherwise start at the length of its last flight.
    if (tailTransform) tailTransform->SetLocalScale({0, tailTransform->LocalScale().y});
    hitParticleSystem->Clear();
    if (particleObject) particleObject->Play();
}

/// A body that flies left is mirrored instead of being turned upside down.
void ThrowObject::TurnToAim() {
    const Vec2 way = targetPosition - sourcePosition;
    const Vec2 scale = spriteRenderer ? attacker->bodyTransform->WorldScale() : Vec2{way.x < 0 ? -1.f : 1.f, 1};
    objectTransform->SetLocalScale(scale);
    if (isRotateAnimation) return;
    // A mirrored body already points left, so half a turn is added: a way of (-3, 3) has an angle
    // of 135 degrees and gives 315, which tilts the left-pointing body upwards.
    objectTransform->SetLocalRotation(std::atan2(way.y, way.x) / kRadiansPerDegree + (scale.x < 0 ? 180.f : 0.f));
}

/// A weapon's pivot is its grip, but it flies about its middle.
void ThrowObject::CheckSpriteCenter() {
    const float pivotToCenter = spriteRenderer->LocalBounds().Center().Length();
    spriteRenderer->node().SetLocalPosition({-pivotToCenter, 0});
    objectScale = pivotToCenter * std::abs(objectTransform->LocalScale().x);
    // The node has already been placed, so this does not move the body; it shifts the point that
    // StretchTail measures from and HasArrived compares with. A centre 0.4 from the pivot at scale
    // 2 gives an `objectScale` of 0.8 and a shift of 1.2.
    sourcePosition.x += (attacker->isFlip ? -kSourceLead : kSourceLead) * objectScale;
}

void ThrowObject::Update() {
    // Without its attacker the object goes back to the pool, even in mid-flight, and then the
    // skill is not started.
    if (!attacker) return PoolingSystem::DestroyAPS(node());
    objectTime += Time::Delta() * BattleField::Instance()->objectSpeed;
    if (isArrived) return FollowTarget();
    Fly();
    if (!HasArrived()) return;
    // From now on Update only follows the target, so the task below starts once for each launch.
    isArrived = true;
    // A throw can count as arrived while it is still off its aim, so it is put exactly there.
    node().SetPosition(targetPosition);
    objectTransform->SetActive(false);
    StartTask(DestoryAPSWithSkill());
}

void ThrowObject::Fly() {
    node().SetPosition(MoveTowards(node().Position(), targetPosition, currentThrowSpeed * Time::Delta()));
    if (isRotateAnimation) {
        const float turned = objectTransform->LocalRotation() + kSpinDegreesPerSecond * Time::Delta();
        // Keeps the angle within one turn: -350 turned by another -18 becomes -8.
        objectTransform->SetLocalRotation(std::fmod(turned, 360.f));
    }
    if (tailTransform) StretchTail();
}

void ThrowObject::StretchTail() {
    const float flown = std::max(Distance(sourcePosition, node().Position()) - kTailStart, 0.f);
    // With a factor of 0.5 and a maximum of 1, a tail is 0.5 long after 1.5 units of flight and
    // stops growing at 2.5.
    const float length = std::min(flown * tailScaleByDistance, tailScaleMax);
    tailTransform->SetLocalScale({length / std::abs(tailTransform->WorldScale().y), tailTransform->LocalScale().y});
}

bool ThrowObject::HasArrived() const {
    if (IsNear(node().Position(), targetPosition)) return true;
    if (skill->effectType != EffectType::Throw) return false;
    const float leadingX = spriteRenderer ? spriteRenderer->node().Position().x + objectScale : node().Position().x;
    // A throw is done once it reaches the aim's x, whatever its height: from 0 to 5, any x of 5 or
    // more counts. The side it came from decides which way to compare.
    return sourcePosition.x <= targetPosition.x ? leadingX >= targetPosition.x : leadingX <= targetPosition.x;
}

void ThrowObject::FollowTarget() {
    const bool isOnBody = skill->effectType == EffectType::Attach;
    // Attach stays on the body and AttachFloor at the feet; the other types remain where they
    // landed, as do these two once their target is gone.
    if (!specifyTarget || (!isOnBody && skill->effectType != EffectType::AttachFloor)) return;
    node().SetPosition(isOnBody ? specifyTarget->BodyCenter() : specifyTarget->Position());
    sortingGroup->order = BattleField::Instance()->GetSortingOrder(specifyTarget->Position().y, 1);
}
