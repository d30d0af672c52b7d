/*
 * Shows a short text that waits out a delay, rises and goes back to its pool. Create takes a
 * pooled instance, sets its text, colour and place, and starts Rise, which needs no further call.
 */
#include "battle/hud/TextUp.h"

#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/Floater.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "player/Player.h"

REGISTER_COMPONENT(TextUp);

namespace {

constexpr float kRiseSeconds = 1;

}  // namespace

void TextUp::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Field("valueText", valueText);
}

Handle<TextUp> TextUp::Create(std::string text, Color color, const Handle<Node>& parent, Vec2 position, float delay) {
    const auto up = PoolingSystem::Instance()->InstantiateAPS<TextUp>("TextUp", true, parent);
    up->valueText->SetText(std::move(text));
    up->valueText->SetColor(color);
    up->box().SetCanvasPosition(position);
    up->StartTask(up->Rise(delay));
    return up;
}

Handle<TextUp> TextUp::CreateTreasureUp(Jewel::Type treasureType, double value, const Handle<Node>& parent,
                                        Vec2 position) {
    // Only a gain gets the plus sign here; zero and negative values pass without it.
    return Create((value > 0 ? "+" : "") + Player::GetJewelString(treasureType, value),
                  ResourceManager::GetJewelColor(treasureType), parent, position);
}

Task TextUp::Rise(float delay) {
    // Create has already placed and coloured the text, so it must stay hidden until the delay is
    // over.
    valueText->SetEnabled(false);
    co_await Seconds{delay};
    valueText->SetEnabled(true);
    node().Get<Floater>()->Launch();
    animator->SetTrigger("Up");
    co_await Seconds{kRiseSeconds};
    PoolingSystem::DestroyAPS(node());
}

void TextUp::OnDeactivated() {
    // A text switched off before Rise reaches its last line is handed back here.
    PoolingSystem::DestroyAPS(node());
}
