/*
 * Polls the main player's remaining potion time once a second and shows it as an icon with whole
 * minutes. The loop waits before its first look, so the icon that OnCreated hides stays hidden for
 * about a second even when a potion is already running.
 */
#include "battle/hud/BuffPanel.h"

#include "battle/world/WorldManager.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Player.h"

REGISTER_COMPONENT(BuffPanel);

namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

void BuffPanel::Bind(Binder& bind) {
    bind.Field("superPotionImage", superPotionImage);
    bind.Field("superPotionText", superPotionText);
}

void BuffPanel::OnCreated() {
    superPotionImage->SetVisible(false);
}

void BuffPanel::OnActivated() {
    StartTask(UpdateUI());
}

Task BuffPanel::UpdateUI() {
    for (;;) {
        co_await Seconds{1};
        ShowPotion(Player::main().superPotionRemainTime);
    }
}

void BuffPanel::ShowPotion(double remainingSeconds) {
    superPotionImage->SetVisible(remainingSeconds > 0);
    if (remainingSeconds <= 0) return;
    const bool isSuper = WorldManager::IsActivePotion(true);
    superPotionImage->SetSprite(
        ResourceManager::menuIcons.GetSprite(isSuper ? "Store_SuperPotion" : "Store_FreeSuperPotion"));
    // Rounded up, so 61 seconds reads 2 and the last few seconds still read 1 instead of 0.
    superPotionText->SetText(Localization::Format("{0}분", CeilToInt(remainingSeconds / kSecondsPerMinute)));
}
