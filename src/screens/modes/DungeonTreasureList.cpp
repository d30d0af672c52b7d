/*
 * Fills one scroll view with two groups of rows, world boss gates and found hidden dungeons.
 * Activation draws both from the data at hand and then asks for newer gates, which
 * UpdatedWorldBossEvent redraws. Each group is rebuilt as a whole, and both rebuilds set the
 * shared empty notice from the two lists together.
 */
#include "screens/modes/DungeonTreasureList.h"

#include "core/app/AccountManager.h"
#include "core/framework/PoolingSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/stage/Dungeon.h"
#include "player/stage/Stage.h"
#include "screens/modes/DungeonTreasureListItem.h"
#include "screens/modes/WorldBossDetailPanel.h"
#include "screens/modes/WorldBossListItem.h"

REGISTER_COMPONENT(DungeonTreasureList);

namespace {

/// The gates that the page lists may be this old.
constexpr int kGateDataMinutes = 3;

}  // namespace

void DungeonTreasureList::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.Field("noDungeonPanel", noDungeonPanel);
}

void DungeonTreasureList::OnCreated() {
    // The template shows a row for its designer.
    scrollRect->Content().node().DestroyChildren();
}

void DungeonTreasureList::OnActivated() {
    // Without a login nothing is subscribed, drawn or requested.
    if (!AccountManager::Instance()->isLogin) return;
    if (WorldBossDetailPanel::IsInstanced()) WorldBossDetailPanel::Instance()->Hide();
    Listen(Player::RewardedStageEvent, &DungeonTreasureList::RewardedStageEvent);
    Listen(Player::UpdatedDungeonEvent, &DungeonTreasureList::UpdatedDungeonEvent);
    Listen(Player::UpdatedWorldBossEvent, &DungeonTreasureList::UpdateWorldBossUI);
    scrollRect->ScrollToTop();
    UpdateHiddenDungeonUI();
    UpdateWorldBossUI();
    // Requested last, so that the listener is in place before an answer can raise its event.
    DataManager::Instance()->UpdateWorldBossDatas(kGateDataMinutes);
}

void DungeonTreasureList::UpdateHiddenDungeonUI() {
    for (const Handle<DungeonTreasureListItem>& item : items) {
        // Dungeon rows come from the pool and go back to it.
        if (item) PoolingSystem::DestroyAPS(item->node());
    }
    items.clear();
    const Handle<Node> content = &scrollRect->Content().node();
    for (const std::shared_ptr<Dungeon>& dungeon : Player::main().hiddenDungeons) {
        if (!dungeon->isFound) continue;
        // Listing a dungeon also marks it as open; one not yet found is skipped and keeps its
        // state.
        dungeon->isOpen = true;
        items.push_back(DungeonTreasureListItem::Create(dungeon, content));
    }
    noDungeonPanel->SetActive(worldBossItems.empty() && items.empty());
    // This class listens to the event it raises here. It doesn't loop, because by now each found
    // dungeon has a row and UpdatedDungeonEvent finds none missing.
    Player::UpdatedDungeonEvent();
}

void DungeonTreasureList::UpdateWorldBossUI() {
    for (const Handle<WorldBossListItem>& item : worldBossItems) {
        if (item) item->node().Destroy();
    }
    worldBossItems.clear();
    const Handle<Node> content = &scrollRect->Content().node();
    for (const auto& info : DataManager::Instance()->worldBossInfos) {
        const auto item = WorldBossListItem::Create(info, content);
        // The size is read before the push, so the first gate goes to index 0 and the second to 1,
        // above the dungeon rows even when those were built earlier.
        item->node().SetSiblingIndex(static_cast<int>(worldBossItems.size()));
        worldBossItems.push_back(item);
    }
    noDungeonPanel->SetActive(worldBossItems.empty() && items.empty());
}

void DungeonTreasureList::UpdatedDungeonEvent() {
    const auto& dungeons = Player::main().hiddenDungeons;
    const auto hasRow = [this](const std::shared_ptr<Dungeon>& dungeon) {
        return std::ranges::any_of(items, [&](const auto& item) { return item && item->dungeon == dungeon; });
    };
    if (std::ranges::any_of(dungeons, [&](const auto& dungeon) { return dungeon->isFound && !hasRow(dungeon); })) {
        UpdateHiddenDungeonUI();
    }
}

void DungeonTreasureList::RewardedStageEvent(const std::shared_ptr<Stage>& stage) {
    if (stage->stageType != Stage::StageType::PetDungeon && stage->stageType != Stage::StageType::TreasureDungeon) {
        return;
    }
    const auto row = std::ranges::find_if(items, [&](const auto& item) { return item && item->stage == stage; });
    // The dungeon must leave the record before the rebuild, or it would be listed again. The row
    // is found by its stage pointer, which works because the row hands that same stage to the
    // field.
    if (row != items.end()) std::erase(Player::main().hiddenDungeons, (*row)->dungeon);
    UpdateHiddenDungeonUI();
}
