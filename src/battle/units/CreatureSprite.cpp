// A unit's life: from its activation, through death and resurrection, to its release; and its colours.
#include "battle/units/CreatureSprite.h"

#include "battle/effects/CreatureEffect.h"
#include "battle/effects/CreatureUI.h"
#include "battle/field/BattleField.h"
#include "battle/hud/SkillCoolButton.h"
#include "core/framework/PoolingSystem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "player/PlayerEvents.h"
#include "player/stage/BattleLog.h"

namespace {

constexpr float kBodyRadius = 1.f / 6;
constexpr float kSecondsToComeRound = 1;
// With the alpha step below, this fades a unit from full alpha to nothing in about 20 steps, or
// one second.
constexpr float kRemoveStepSeconds = 0.05f;
constexpr float kRemoveStepAlpha = 0.05f;
constexpr float kFlashOpacity = 0.65f;
/// A giant is hit by the whole party without pause, and would never be seen in its own colours.
constexpr float kGiantFlashOpacity = 0.3f;
/// Tells the fallen, who stay on the field, from those who fight among them.
constexpr Color kDeadWash{0.42f, 0.39f, 0.48f, 0.45f};
constexpr Color kServantColor{0.5f, 0.5f, 0.5f};

}  // namespace

// The event names must match those in the animation clips, which call these methods as they play.
void CreatureSprite::Bind(Binder& bind) {
    bind.Field("bodyTransform", bodyTransform);
    bind.Field("shadowSpriteRenderer", shadowSpriteRenderer);
    bind.Value("standBack", standBack);
    bind.ClipEvent("AttackEvent", &CreatureSprite::AttackEvent);
    bind.ClipEvent("PrepareSkillEvent", &CreatureSprite::PrepareSkillEvent);
    bind.ClipEvent("PerformSkillEvent", &CreatureSprite::PerformSkillEvent);
    bind.ClipEvent("PerformNoActionSkillEvent", &CreatureSprite::PerformNoActionSkillEvent);
    bind.ClipEvent("PerformPlaySoundEvent", &CreatureSprite::PerformPlaySoundEvent);
    bind.ClipEvent("PlayParticlesEvent", &CreatureSprite::PlayParticlesEvent);
    bind.ClipEvent("ShakeCameraEvent", &CreatureSprite::ShakeCameraEvent);
    bind.ClipEvent("MakeTwinEvent", &CreatureSprite::MakeTwinEvent);
    bind.ClipEvent("RushToTargetEvent", &CreatureSprite::RushToTargetEvent);
    bind.ClipEvent("TeleportToTargetBackEvent", &CreatureSprite::TeleportToTargetBackEvent);
    bind.ClipEvent("RushToAllySideEvent", &CreatureSprite::RushToAllySideEvent);
    bind.ClipEvent("KnockBackEvent", &CreatureSprite::KnockBackEvent);
}

// Looks up and keeps the components that the other methods use. bodyTransform must be bound
// already, as the parts are searched under it; throwPart stays null for a figure with no part
// called Throw.
void CreatureSprite::InitObjects() {
    bodyCollider2D = node().Get<CircleCollider>();
    bodyRigidbody2D = node().Get<Body>();
    sortingGroup = node().Get<SortingGroup>();
    animator = node().GetInChildren<Animator>();
    spriteRenderers = bodyTransform->GetAllInChildren<SpriteRenderer>();
    for (const auto& part : spriteRenderers) part->foreseesWash = true;
    throwPart = FindPart("Throw");
}

void CreatureSprite::OnActivated() {
    Listen(PlayerEvents::DieOrLiveCreatureEvent, &CreatureSprite::DieOrLiveCreatureEvent);
    Listen(PlayerEvents::VictoryStageEvent, &CreatureSprite::VictoryStageEvent);
}

void CreatureSprite::SetActive(std::shared_ptr<Unit> record) {
    // The cast is unchecked, so the record must be a Creature. It copies the pointer, and record
    // stays good until it is moved into UnitSprite::SetActive.
    creature = std::static_pointer_cast<Creature>(record);
    // A hero may have left the last stage confused, and a twin is a copy of its owner as it stands.
    creature->ResetEnemySide();
    InitProperties();

    const float scale = creature->creatureBase->scale * creature->hugeRate;
    for (Node* scaled : {&*bodyTransform, &shadowSpriteRenderer->node()}) {
        scaled->SetLocalScale(scaled->LocalScale() * scale);
    }
    bodyCollider2D->radius = scale * kBodyRadius;
    // Raising the circle by its radius puts its lowest point on the node's position: a scale of
    // 1.5 gives radius 0.25 and offset 0.25.
    bodyCollider2D->offset = {0, bodyCollider2D->radius};
    isFlip = creature->side == Creature::Side::Right;
    UpdateFlip();
    LoadSprites(creature->GetSpriteCode());
    ResetToIdle();
    InitColor();
    UnitSprite::SetActive(std::move(record));

    creatureUI = CreatureUI::Create(creature, bodyTransform, GetWorldSize());
    // A button goes only to units on the left whose active skill has an attack type other than
    // None.
    if (creature->side == Creature::Side::Left && creature->activeSkill->attackType != SkillBase::AttackType::None) {
        skillCoolButton = SkillCoolButton::Create(creature, WhileAlive([this] { Cast(nullptr); }));
    }
    battleLog = nullptr;
    StartAI(0);
    PlayerEvents::AddedCreatureEvent(this);
}

void CreatureSprite::SetDeactive() {
    creature = nullptr;
    if (const auto overlay = std::exchange(creatureUI, nullptr)) overlay->SetDeactive(false);
    if (const auto button = std::exchange(skillCoolButton, nullptr)) PoolingSystem::DestroyAPS(button->node());
    // StopAI, StopRush and RemoveCreatureEffect run here while creature is already null, so they
    // must not rely on it.
    InitProperties();
    UnitSprite::SetDeactive();
}

// Brings the unit back to a blank state; activation, release and death all pass through here. The
// loop at the end passes a copy of the effect's key, because removal may destroy the string it
// came from, and it ends only if the calls empty the map.
void CreatureSprite::InitProperties() {
    StopAI();
    StopRush();
    owner = nullptr;
    isWakeUp = false;
    isShock = false;
    targetEnemy = nullptr;
    targetMovePosition = {};
    aggroPoints.Clear();
    friends.clear();
    servants.clear();
    while (!creatureEffects.empty()) RemoveCreatureEffect(std::string(creatureEffects.begin()->first));
}

void CreatureSprite::InitLog() {
    // SetActive empties battleLog, so this must be called after it, once creature is set.
    battleLog = std::make_shared<BattleLog>(*creature);
}

void CreatureSprite::OverrideAnimations(const std::string& path) {
    // Without animations under the path, the present ones stay.
    if (Animator::HasAnimations(path)) animator->SetAnimations(path);
}

Handle<SpriteRenderer> CreatureSprite::FindPart(std::string_view name) const {
    const Handle<Node> part = bodyTransform->Find(name);
    return part ? part->Get<SpriteRenderer>() : nullptr;
}

// Takes the unit out of the fight, once. The owner must be read before InitProperties clears it,
// since it decides between Remove with a fade and Dead. The event goes out last; a servant that
// hears of its owner's death calls Die in turn, and the IsLive test stops a repeat.
void CreatureSprite::Die() {
    if (!IsLive()) return;
    BeforeDeath();
    creature->ResetEnemySide();
    creature->status = owner ? Creature::Status::Remove : Creature::Status::Dead;
    if (owner) StartTask(StartRemove());

    ResetToIdle();
    animator->SetBool("Dead", true);
    UpdateWash();
    bodyCollider2D->SetEnabled(false);
    bodyRigidbody2D->SetEnabled(false);
    creature->buffs.clear();
    // Comes after the buffs are gone and before the overlay is refreshed, so that neither still
    // counts them.
    creature->CalculateAbility();
    creatureUI->UpdateUI();
    InitProperties();
    BattleField::Instance()->EndCast(this);
    PlayerEvents::DieOrLiveCreatureEvent(this);
}

Task CreatureSprite::StartRemove() {
    while (defaultColor.a > 0) {
        co_await Seconds{kRemoveStepSeconds};
        SetDefaultColor(defaultColor.WithAlpha(std::max(defaultColor.a - kRemoveStepAlpha, 0.f)));
        shadowSpriteRenderer->color.a = defaultColor.a;
    }
}

void CreatureSprite::Resurrect(float hpRate, Creature::Side side) {
    creature->RefreshState();
    creature->hp = creature->calAbility.hpMax * hpRate;
    creature->SetSide(side);
    InitColor();
    bodyRigidbody2D->SetEnabled(true);
    bodyCollider2D->SetEnabled(true);
    creature->status = Creature::Status::Idle;
    // Follows the status change, because UpdateWash asks IsLive.
    UpdateWash();
    StopRush();
    ResetToIdle();
    StartAI(kSecondsToComeRound);
    creatureUI->Init(creature);
    PlayerEvents::DieOrLiveCreatureEvent(this);
}

void CreatureSprite::DieOrLiveCreatureEvent(const Handle<CreatureSprite>& sprite) {
    // The event reports both death and return; only death concerns the lists below.
    if (!sprite || sprite->IsLive()) return;
    aggroPoints.Remove(*sprite);
    std::erase(friends, sprite);
    // The dying owner has cleared its own servants by now, so each servant acts on its own owner
    // handle.
    if (sprite == owner) Die();
    std::erase(servants, sprite);
}

void CreatureSprite::InitColor() {
    if (owner) SetDefaultColor(kServantColor);
}

void CreatureSprite::SetDefaultColor(Color color) {
    defaultColor = color;
    SetBodyColor(color);
}

void CreatureSprite::SetBodyColor(Color color) {
    // bodyColor also marks a hit: UpdateWash takes equality with damagedColor as the sign of a
    // flash in progress.
    bodyColor = color;
    // Multiplied by the colour of a hit, a green or blue figure would turn nearly black; it is washed with it instead.
    for (const auto& part : spriteRenderers) part->color = color == damagedColor ? defaultColor : color;
    UpdateWash();
}

void CreatureSprite::UpdateWash() {
    Color wash = IsLive() ? Color::Clear() : kDeadWash;
    if (bodyColor == damagedColor) {
        const float left = colorEffectTime / kFlashSeconds;
        const float opacity = creature->hugeRate > 1 ? kGiantFlashOpacity : kFlashOpacity;
        // At left = 1 the wash is white at alpha 0.65; at 0.5 it is halfway to damagedColor at
        // 0.325, or 0.15 for a giant; at 0 it is gone. While it lasts it replaces the wash of the
        // dead.
        wash = Lerp(damagedColor, Color::White(), left).WithAlpha(left * opacity);
    }
    for (const auto& part : spriteRenderers) part->wash = wash;
}

Sprite CreatureSprite::GetThrowSprite() const {
    return throwPart ? throwPart->sprite : Sprite();
}

Handle<Node> CreatureSprite::GetThrowTransform() const {
    // A figure without a Throw part throws from its own node.
    return throwPart ? &throwPart->node() : &node();
}
