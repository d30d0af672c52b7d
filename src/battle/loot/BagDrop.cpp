/*
 * Shows a drop that needs bag room and flies it to the bag once its clip fires OnDropEvent; from
 * then on Update moves it each frame and calls the subclass's OnGotoBag on arrival.
 */
#include "battle/loot/BagDrop.h"

#include "battle/field/BattleField.h"
#include "battle/hud/TreasureBar.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/TextFormat.h"
#include "engine/scene/Binder.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

namespace {

constexpr Vec2 kBagFromBar{0, -5};
constexpr int kStagesPerLabel = 100;

}  // namespace

void BagDrop::Bind(Binder& bind) {
    Drop::Bind(bind);
    bind.ClipEvent("OnDropEvent", &BagDrop::OnDropEvent);
}

void BagDrop::Appear(Vec2 position, Color glowColor, const char* sound) {
    isDropEnd = false;
    node().SetPosition(position);
    Glow(glowColor);
    ResourceManager::PlayUISound(sound);
}

bool BagDrop::HasRoom(bool isCheckFull) {
    // With isCheckFull false the bag is not asked at all, so the answer is yes even when it is
    // full.
    if (!isCheckFull || Player::main().IsEquipSpace(1)) return true;
    ShowBagFull();
    return false;
}

void BagDrop::ReportFind(const std::string& category, const std::string& action, int grade) {
    if (!BattleField::Instance()->stageInfo->IsFellowshipStage()) return;
    // Integer division drops the last two digits: stage 1234 is logged as 1200, stage 57 as 000.
    const int roundedStage = Player::main().stage / kStagesPerLabel * kStagesPerLabel;
    GameManager::LogEvent(category, action, FormatText("{0:000}", roundedStage), grade);
}

void BagDrop::Update() {
    if (isDropEnd && FlyTowards(TreasureBar::Instance()->GetCenterWorldPosition() + kBagFromBar)) OnGotoBag(true);
}
