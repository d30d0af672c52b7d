#include "battle/effects/DamageText.h"

#include "battle/hud/TopPanel.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/Floater.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "model/Creature.h"

REGISTER_COMPONENT(DamageText);

namespace {

constexpr Color LeftSideCriticalDamageColor = Color::FromBytes(255, 0, 0);
constexpr Color RightSideCriticalDamageColor = Color::FromBytes(255, 237, 0);
constexpr Color LeftSideDamageColor = Color::FromBytes(230, 30, 30);
constexpr Color RightSideDamageColor = Color::FromBytes(255, 195, 0);
constexpr Color HealColor = Color::FromBytes(52, 168, 83);

constexpr float kLifeSeconds = 2;
/// The least and the most that the animations scale a text by.
constexpr float kShrunk = 0.3f;
constexpr float kGrown = 1.8f;
constexpr const char* kNumberCharacters = "0123456789.+";
constexpr float kHealSpeed = 0.7f;
constexpr float kLargestScale = 1.3f;
/// Canvas pixels, at scale 1, that a plain number needs above its point to rise for as long as it shows and to make way
/// once for a newer one. Over a giant's head, or under the boss's bar, it starts lower.
constexpr float kRoomToRise = 120;
/// Warm rather than dark: between its outlines, a darkened yellow reads as brown.
constexpr Color kBottomShade{1, 0.85f, 0.85f};

/// Reds and greens would be lost on a dark backdrop without a pale rim, and yellows on a bright one without a dark.
Color RimFor(Color color) {
    const bool isYellow = std::min(color.r, color.g) > 0.5f;
    return isYellow ? Color::FromBytes(36, 26, 46) : Color::FromBytes(255, 246, 235);
}

Color DamageColor(Creature::Side side, bool isCritical) {
    if (side == Creature::Side::Left) return isCritical ? LeftSideCriticalDamageColor : LeftSideDamageColor;
    return isCritical ? RightSideCriticalDamageColor : RightSideDamageColor;
}

}  // namespace

void DamageText::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Field("text", text);
}

void DamageText::OnActivated() {
    After(kLifeSeconds, [this] { PoolingSystem::DestroyAPS(node()); });
}

void DamageText::LateUpdate() {
    const Vec2 place = Camera::Main()->WorldToCanvas(origin);
    box().SetCanvasPosition({place.x, std::min(place.y, ceiling - kRoomToRise * node().LocalScale().y)});
}

void DamageText::StartAnimation(const Creature& creature, double damage, bool isCritical) {
    const bool isHeal = damage < 0;
    std::string number = isCritical ? "<size=15>Critical</size>\n" : "";
    if (isHeal) number += '+';
    number += CurrencyConverter::ToExtensionCurrencyString(std::abs(damage));
    const float scale =
        std::min(static_cast<float>(std::abs(damage) / creature.creatureBase->hpMax) + 1, kLargestScale);
    StartAnimation(std::move(number), isHeal ? HealColor : DamageColor(creature.side, isCritical),
                   isHeal ? kHealSpeed : 1, scale, isCritical);
}

void DamageText::StartAnimation(std::string textString, Color color, float speed, float scale, bool isCritical) {
    // The numbers that follow mostly share their characters with this one, and each shows at every step of its
    // animation's zoom.
    text->Foresee(textString + kNumberCharacters, SteppedZooms(kShrunk * scale, kGrown * scale));
    node().SetLocalScale({scale, scale});
    text->SetText(std::move(textString));
    text->SetColor(color);
    text->SetOutlineColor(RimFor(color));
    text->SetBottomColor((isCritical ? color : color * kBottomShade).WithAlpha(1));
    animator->speed = speed;
    animator->SetTrigger(isCritical ? "Critical" : "Normal");
    // Taken once: a number that jumped when the boss's bar comes would be harder to read than one behind it.
    ceiling = TopPanel::IsInstanced() ? TopPanel::Instance()->FieldTop() : std::numeric_limits<float>::infinity();
    LateUpdate();
    node().Get<Floater>()->Launch();
}
