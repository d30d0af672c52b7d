/*
 * Lays the boss stages out along a vertical line, by rising level, and places the party on it.
 * UpdateUI rebuilds the list of positions and the markers, and GetYPosition reads that list to
 * place the hero at or between stages. Arriving at a stage moves only the hero and refreshes the
 * score, while an added stage rebuilds the whole route. The hero must be placed before the view
 * can scroll to it.
 */
#include "battle/hud/DungeonMapList.h"

#include <algorithm>

#include "battle/hud/BottomPanel.h"
#include "battle/hud/DungeonMapItem.h"
#include "battle/world/NextFellowshipPanel.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

REGISTER_COMPONENT(DungeonMapList);

namespace {

/// Only the last boss stages get a marker.
constexpr size_t kMarkerCount = 9;
constexpr float kRoomAroundRoute = 300;
constexpr int kOfflineRunMinutes = 5;

std::vector<std::shared_ptr<Stage>> BossStagesByLevel() {
    std::vector<std::shared_ptr<Stage>> stages;
    for (const auto& [level, stage] : Player::main().stages) stages.push_back(stage);
    // The order matters to both users of the positions: UpdateUI takes the gap to the previous
    // level, and GetYPosition stops at the first level above the one it seeks.
    std::ranges::stable_sort(stages, {}, &Stage::level);
    return stages;
}

std::string ReturnExplanation() {
    const std::string offlineRun =
        ColorExtension::ConvertColorText(Localization::Format("부재중 원정"), Jewel::GetColor(Jewel::Type::HeroScroll));
    return Localization::Format("{0}스테이지부터 대량의 {1}을 보상으로 받고 귀환하실 수 있으며 {2}기능이 활성화 됩니다",
                                Player::ReturnMinStage, Jewel::GetColorName(Jewel::Type::HeroScroll), offlineRun) +
           "\n\n" +
           Localization::Format(
               "{0}이란?\n게임을 종료한({1}분이상) 후에도 용사들이 원정을 진행하고 장비와 재료를 수집하는 기능",
               offlineRun, kOfflineRunMinutes);
}

}  // namespace

void DungeonMapList::Bind(Binder& bind) {
    bind.Field("scrollView", scrollView);
    bind.Field("routeLine", routeLine);
    bind.Field("heroMarker", heroMarker);
    bind.Field("markerParent", markerParent);
    bind.Field("returnScoreText", returnScoreText);
    bind.Handler("TouchedReturnButton", &DungeonMapList::TouchedReturnButton);
}

void DungeonMapList::OnActivated() {
    Listen(Player::ArrivedStageEvent, &DungeonMapList::UpdateHeroPosition);
    Listen(Player::ArrivedStageEvent, &DungeonMapList::ShowScore);
    Listen(Player::AddedStageEvent, &DungeonMapList::UpdateUI);
    UpdateUI();
    ScrollToHero();
}

void DungeonMapList::UpdateUI() {
    ShowScore();
    // The exchange empties the member before the markers go back to the pool, so the list keeps no
    // handle to a returned marker.
    for (const auto& item : std::exchange(dungeonMapItems, {})) PoolingSystem::DestroyAPS(item->node());
    positionYList.clear();

    const auto stages = BossStagesByLevel();
    int previousLevel = 0;
    float y = 0;
    for (const auto& stage : stages) {
        // Gaps grow with the levels between two stages but never fall below the minimum. Levels
        // 30, 60 and 250 land at -100, -200 and -390: the first two gaps are raised to 100, the
        // third is 190.
        y -= std::max(ItemDistanceMinimum, PixelPerStage * static_cast<float>(stage->level - previousLevel));
        previousLevel = stage->level;
        positionYList.emplace_back(stage->level, y);
        // The position is already recorded, so early stages without a marker still count for the
        // hero's place. With 12 stages the first three are skipped (12 - 3 is 9) and the fourth is
        // the first to get a marker (12 - 4 is 8).
        if (stages.size() - positionYList.size() >= kMarkerCount) continue;
        dungeonMapItems.emplace_back(DungeonMapItem::Create(stage, markerParent))->box().SetAnchoredPosition({0, y});
    }
    routeLine->SetHeight(-y);
    scrollView->Content().SetHeight(-y + kRoomAroundRoute);
    UpdateHeroPosition();
}

void DungeonMapList::ShowScore() {
    const Player& player = Player::main();
    returnScoreText->SetText(Localization::Format(
        "{0} : {1}\n{2} : {3}", Localization::Format("최고 돌파 스테이지"), player.topClearStage,
        Localization::Format("누적스크롤"), CurrencyConverter::ToExtensionCurrencyString(player.stackedHeroScroll)));
}

float DungeonMapList::GetYPosition(int stage) const {
    int previousLevel = 0;
    // Half a circle above the start, which cancels the half circle subtracted below, so that stage
    // 0 comes out at exactly 0.
    float previousY = PixelCircle / 2;
    for (const auto& [level, y] : positionYList) {
        if (level == stage) return y;
        if (level > stage) {
            // The hero moves between the edges of the two circles, not their centres. With level
            // 30 at -100 and 60 at -200, stage 45 has a share of 0.5 and lands at -100 - (0.5 * 50
            // + 25) = -150; the shares 0 and 1 would give -125 and -175.
            const float share = static_cast<float>(stage - previousLevel) / static_cast<float>(level - previousLevel);
            return previousY - (share * (previousY - y - PixelCircle) + PixelCircle / 2);
        }
        previousLevel = level;
        previousY = y;
    }
    return 0;
}

void DungeonMapList::UpdateHeroPosition() {
    heroMarker->SetAnchoredPosition({0, GetYPosition(Player::main().stage)});
}

void DungeonMapList::ScrollToHero() {
    // Positions go negative downwards, so the negated sum is a depth. Half the view's height is
    // taken off to centre the hero, and the clamp holds the view at the top: in a view 800 high,
    // depth 1000 scrolls to 600 and depth 300 to 0.
    const float depth = -(routeLine->AnchoredPosition().y + heroMarker->AnchoredPosition().y);
    scrollView->SetOffset({0, std::max(depth - scrollView->box().Size().y / 2, 0.0f)});
}

void DungeonMapList::TouchedReturnButton() {
    if (Player::main().stage >= Player::ReturnMinStage) {
        NextFellowshipPanel::Instance()->Show(&BottomPanel::Instance()->node());
    } else {
        QZMsgBox::Show(ReturnExplanation(), "");
    }
}
