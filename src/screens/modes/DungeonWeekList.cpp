/*
 * Keeps a table of stages, with a row for each reward type and a stage for each grade, and draws
 * one list row per table row. The stages are kept between visits; a change of the no-ads pack
 * renews them all, and a paid reward renews just its own. Player events and the choice of a day
 * lead back to UpdateUI.
 */
#include "screens/modes/DungeonWeekList.h"

#include "core/app/Settings.h"
#include "core/framework/PoolingSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "player/Player.h"
#include "player/stage/Stage.h"
#include "screens/modes/DungeonWeekListItem.h"

REGISTER_COMPONENT(DungeonWeekList);

namespace {

// Both bounds are included, so each row holds five stages, of grades 2 to 6.
constexpr int kLowestGrade = 2;
constexpr int kHighestGrade = 6;

}  // namespace

void DungeonWeekList::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
}

void DungeonWeekList::OnCreated() {
    // The no-ads pack raises the rewards of these dungeons.
    ListenAlways(Player::UpdatedUpgardeLevelEvent, [](const std::string& code, double) {
        // Only marked here; the stages are rebuilt at the next activation.
        if (code == Settings::Get().noAdsPackId) isNeedAllRefresh = true;
    });
    RefreshAllStageWeek();
}

void DungeonWeekList::OnActivated() {
    if (isNeedAllRefresh) RefreshAllStageWeek();
    // Runs before the drawing, so that the rows show the state after a reset.
    Player::main().CheckForResetTimeContents();
    UpdateUI();
    scrollRect->ScrollToTop();
    Listen(Player::ArrivedStageEvent, &DungeonWeekList::ArrivedStageEvent);
    Listen(Player::RewardedStageEvent, &DungeonWeekList::RewardedStageEvent);
}

void DungeonWeekList::RefreshAllStageWeek() {
    stagesInWeek.clear();
    // The row's index follows rewardTypes and is later used for days as well, so the two must
    // match in order and length.
    for (const Jewel::Type reward : rewardTypes) {
        auto& stages = stagesInWeek.emplace_back();
        for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade) {
            stages.push_back(Stage::CreateWeekDungeonStage(grade, reward));
        }
    }
    isNeedAllRefresh = false;
}

void DungeonWeekList::RefreshStageWeek(const std::shared_ptr<Stage>& stage) {
    for (size_t row = 0; row < stagesInWeek.size(); ++row) {
        for (std::shared_ptr<Stage>& each : stagesInWeek[row]) {
            // Matched by pointer, so only the finished stage is replaced, by a new one of the same
            // grade and reward.
            if (each == stage) each = Stage::CreateWeekDungeonStage(stage->grade, rewardTypes[row]);
        }
    }
}

void DungeonWeekList::UpdateUI() {
    const Handle<Node> content = &scrollRect->Content().node();
    for (const Handle<Node>& child : content->Children()) {
        if (child && child->IsActiveSelf()) PoolingSystem::DestroyAPS(*child);
    }
    for (size_t row = 0; row < stagesInWeek.size(); ++row) {
        const DayOfWeek day = days[row];
        // The day is captured by value, because the callback runs after the loop has moved on.
        const auto select = WhileAlive([this, day] {
            Player::main().weekDungeonSelectedDayOfWeek = day;
            UpdateUI();
        });
        DungeonWeekListItem::Create(stagesInWeek[row], day, select, content);
    }
}

void DungeonWeekList::RewardedStageEvent(const std::shared_ptr<Stage>& stage) {
    if (stage->stageType != Stage::StageType::WeekDungeon) return;
    RefreshStageWeek(stage);
    UpdateUI();
}

void DungeonWeekList::ArrivedStageEvent(const std::shared_ptr<Stage>& stage) {
    if (stage->stageType == Stage::StageType::WeekDungeon) UpdateUI();
}
