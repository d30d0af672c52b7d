/*
 * Shows a hero's pet as a figure that trails the hero without fighting. Create strips a pet prefab
 * of its battle behaviour and ties it to the hero and the equipment before switching it on,
 * because the frame methods read the hero. From then on LateUpdate pulls the figure towards a
 * point above the hero's petTransform, and it fades in or out as the hero lives or dies. Fading
 * and the flashes of a cast both write the sprites' colour, which is also where the current alpha
 * is kept.
 */
#include "battle/units/FollowPet.h"

#include "battle/field/BattleField.h"
#include "battle/units/HeroSprite.h"
#include "battle/units/PetSprite.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "model/Equip.h"
#include "player/PlayerEvents.h"

namespace {

constexpr float kFlyHeight = 1.5f;
constexpr float kSmoothSeconds = 0.7f;
constexpr float kFadeStepSeconds = 0.05f;
constexpr float kFadeStepAlpha = 0.08f;
constexpr int kFlashes = 6;
constexpr float kFlashSeconds = 0.15f;
constexpr Color kFlashColor = Color::FromBytes(255, 235, 4);

}  // namespace

// Returns null when the pet has no template, so callers must be ready for a hero without a figure.
Handle<FollowPet> FollowPet::Create(HeroSprite& heroSprite, std::shared_ptr<Equip> petEquip) {
    const std::string path = "Prefabs/Pet/" + petEquip->equipBase()->GetPetCode();
    if (!Scene::HasTemplate(path)) return nullptr;
    const Handle<BattleField> field = BattleField::Instance();
    const bool isLeft = heroSprite.creature->side == Creature::Side::Left;
    const Handle<PetSprite> sprite =
        Instantiate<PetSprite>(path, isLeft ? field->leftSideTransform : field->rightSideTransform, false);
    const Handle<Node> figure = &sprite->node();
    // The prefab is that of a fighting pet. With its sprite component, collider and body off, it
    // neither acts as a unit nor touches others.
    sprite->SetEnabled(false);
    figure->Get<Collider>()->SetEnabled(false);
    figure->Get<Body>()->SetEnabled(false);
    figure->Find("Shadow")->SetActive(false);

    const Handle<FollowPet> pet = figure->Add<FollowPet>();
    pet->heroSprite = &heroSprite;
    pet->petEquip = std::move(petEquip);
    figure->SetActive(true);
    return pet;
}

// Starts invisible; the fade of the first frame brings the figure in if the hero is alive.
void FollowPet::OnCreated() {
    animator = node().Get<Animator>();
    sortingGroup = node().Get<SortingGroup>();
    spriteRenderers = node().GetAllInChildren<SpriteRenderer>();
    SetColor(Color::White().WithAlpha(0));
}

void FollowPet::OnActivated() {
    Listen(PlayerEvents::DieOrLiveCreatureEvent, &FollowPet::DieOrLiveCreatureEvent);
}

void FollowPet::OnFirstFrame() {
    StartFade(heroSprite->IsLive());
}

void FollowPet::LateUpdate() {
    UpdatePosition();
    // Subtracting the flying height sorts the pet by the ground beneath it, not by its place in
    // the air.
    sortingGroup->order = BattleField::Instance()->GetSortingOrder(node().Position().y - kFlyHeight, 0) + 1;
}

void FollowPet::UpdatePosition() {
    const Node& perch = *heroSprite->petTransform;
    const Vec2 anchor = perch.Position() + Vec2{0, kFlyHeight};
    // The first call jumps to the anchor and takes over the perch's scale, so the pet does not
    // glide in from where it was created.
    if (!std::exchange(isPlaced, true)) {
        node().SetPosition(anchor);
        node().SetLocalScale(perch.WorldScale());
    }
    // The faster the field and the hero, the tighter the pet follows: at a hero speed of 2 and a
    // field speed of 1, 0.7 seconds become 0.35.
    const float smoothSeconds = kSmoothSeconds / (BattleField::Instance()->objectSpeed * heroSprite->currentMoveSpeed);
    const Vec2 position = SmoothDamp(node().Position(), anchor, velocity, smoothSeconds, Time::Delta());
    node().SetPosition(position);
    // Near the anchor the direction means nothing, and turning by it would make the pet flicker
    // between sides.
    if (IsNear(position, anchor)) return;
    const Vec2 scale = node().LocalScale();
    node().SetLocalScale({std::copysign(scale.x, anchor.x - position.x), scale.y});
}

// The event reports other units as well, so they are filtered out.
void FollowPet::DieOrLiveCreatureEvent(const Handle<CreatureSprite>& sprite) {
    if (sprite == heroSprite.Get()) StartFade(sprite->IsLive());
}

// Stops the running fade first; two opposite ones would cancel each other's steps and might not
// end.
void FollowPet::StartFade(bool isFadeIn) {
    fadeTask.Stop();
    fadeTask = StartTask(Fade(isFadeIn));
}

// From 0 to 1 takes 13 steps, about 0.65 seconds: twelve reach 0.96 and the clamp cuts the last to
// exactly 1. The exact comparison in the loop depends on that clamp.
Task FollowPet::Fade(bool isFadeIn) {
    do {
        co_await Seconds{kFadeStepSeconds};
        SetColor(
            Color::White().WithAlpha(std::clamp(Alpha() + (isFadeIn ? kFadeStepAlpha : -kFadeStepAlpha), 0.f, 1.f)));
    } while (Alpha() != (isFadeIn ? 1 : 0));
}

void FollowPet::Cast() {
    animator->SetTrigger("Cast");
    StartTask(Flash());
}

// Even flashes are coloured and odd ones white, so an even kFlashes ends on white. Reading the
// alpha anew each time lets a fade go on meanwhile.
Task FollowPet::Flash() {
    for (int flash = 0; flash < kFlashes; ++flash) {
        co_await Seconds{kFlashSeconds};
        SetColor((flash % 2 == 0 ? kFlashColor : Color::White()).WithAlpha(Alpha()));
    }
}

// SetColor gives all parts the same colour, so the first speaks for them. The figure must have at
// least one sprite renderer.
float FollowPet::Alpha() const {
    return spriteRenderers.front()->color.a;
}

void FollowPet::SetColor(Color color) {
    for (const auto& part : spriteRenderers) part->color = color;
}
