/*
 * Runs the tab bar and its pages at the bottom of the screen, with the locks and notice icons on
 * the tabs. Tabs are paired with pages by name at creation. While active, the panel listens to the
 * player's events, and most handlers work out one icon afresh from the player's data instead of
 * counting changes. Arriving at a stage also sets the panel's height, the faded groups and the
 * dungeon lock.
 */
#include "battle/hud/BottomPanel.h"

#include <algorithm>

#include "battle/MetaLink.h"
#include "battle/hud/TopPanel.h"
#include "core/app/AccountManager.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/TabManagement.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "model/Equip.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/WorldBossInfo.h"
#include "player/stage/Dungeon.h"
#include "player/stage/Stage.h"

REGISTER_COMPONENT(BottomPanel);

namespace {

constexpr float kUsualHeight = 770;
/// Leaves the field room for a giant.
constexpr float kWorldBossHeight = 500;
constexpr int kPvpFellowshipCount = 2;

// Cuts at the last "Tab": "StoreTab" becomes "StorePage". A name without "Tab" is kept whole and
// gets "Page" added.
std::string PageNameOf(const std::string& tabName) {
    return tabName.substr(0, tabName.rfind("Tab")) + "Page";
}

}  // namespace

void BottomPanel::Bind(Binder& bind) {
    bind.Field("storeTab", storeTab);
    bind.Field("pages", pages);
    bind.Field("tabButtons", tabButtons);
    bind.Field("fadeGroups", fadeGroups);
    bind.Field("dungeonDimButton", dungeonDimButton);
    bind.Field("pvpDimButton", pvpDimButton);
    bind.Field("questButtonNotiIcon", questButtonNotiIcon);
    bind.Field("equipButtonNotiIcon", equipButtonNotiIcon);
    bind.Field("runeButtonNotiIcon", runeButtonNotiIcon);
    bind.Field("dungeonButtonNotiIcon", dungeonButtonNotiIcon);
    bind.Field("worldBossButtonNotiIcon", worldBossButtonNotiIcon);
    bind.Handler("TouchedDungeonDimButton", &BottomPanel::TouchedDungeonDimButton);
    bind.Handler("TouchedPvpDimButton", &BottomPanel::TouchedPvpDimButton);
}

void BottomPanel::OnCreated() {
    tabs = node().Get<TabManagement>()->mainTabs;
    for (const Handle<Toggle>& tab : tabs) {
        tab->SetPage(pages->Find(PageNameOf(tab->node().name)));
        // A tab whose page was not found is hidden, so it cannot be opened onto nothing.
        tab->SetVisible(bool(tab->Page()));
    }
}

void BottomPanel::OnFirstFrame() {
    tabButtons->SetActive(true);
    // Listening starts only here, so toggles set before the first frame play no sound.
    for (const Handle<Toggle>& tab : tabs) ListenAlways(tab->Changed, &BottomPanel::OnToggleStateChanged);
}

void BottomPanel::OnActivated() {
    Listen(Player::ArrivedStageEvent, &BottomPanel::ArrivedStageEvent);
    Listen(Player::UpdatedQuestEvent, &BottomPanel::UpdatedQuestEvent);
    Listen(Player::UpdatedAttenceEvent, &BottomPanel::UpdateQuestButtonNotiIcon);
    Listen(Player::AddedEquipEvent, &BottomPanel::UpdateEquipButtonNotiIcon);
    Listen(Player::UpdatedEquipEvent, &BottomPanel::UpdateEquipButtonNotiIcon);
    Listen(Player::RemovedEquipEvent, &BottomPanel::UpdateEquipButtonNotiIcon);
    Listen(Player::UpdatedDungeonEvent, &BottomPanel::UpdateDungeonButtonNotiIcon);
    Listen(Player::UpdatedWorldBossEvent, &BottomPanel::UpdateWorldBossButtonNotiIcon);
    Listen(Player::ChangedNewRuneEvent, &BottomPanel::UpdateRuneButtonNotiIcon);
    // The listeners are in place by now, so events still reach the panel without a login; only the
    // first reading of the player's data is left out.
    if (!AccountManager::Instance()->isLogin) return;

    dungeonDimButton->SetActive(Player::main().topClearStage < openDungeonStage);
    pvpDimButton->SetActive(Player::main().fellowshipCount < kPvpFellowshipCount);
    UpdateQuestButtonNotiIcon();
    UpdateEquipButtonNotiIcon();
    UpdateRuneButtonNotiIcon();
    UpdateDungeonButtonNotiIcon();
    UpdateWorldBossButtonNotiIcon();
}

void BottomPanel::UnlockMenus() {
    dungeonDimButton->SetActive(false);
    pvpDimButton->SetActive(false);
}

void BottomPanel::OpenCristalStore() {
    storeTab->SetOn(true);
    MetaLink::Get().OpenCristalStore();
}

void BottomPanel::OnToggleStateChanged(bool state) {
    // Changing tabs switches one toggle off and another on; reacting to the second alone gives one
    // sound.
    if (state) ResourceManager::PlayUISound("OpenPanel");
}

void BottomPanel::TouchedDungeonDimButton() {
    QZMsgBox::Show(Localization::Format("{0}스테이지 완료 후 입장할 수 있습니다", openDungeonStage), "");
}

void BottomPanel::TouchedPvpDimButton() {
    TopPanel::ExplainReturnLock();
}

void BottomPanel::ArrivedStageEvent(const std::shared_ptr<Stage>& stage) {
    // Testing the lock first means the notice appears only on the arrival that opens the menu, not
    // on each later stage.
    if (dungeonDimButton->IsActiveSelf() && Player::main().topClearStage >= openDungeonStage) {
        TopPanel::Instance()->AddNotificationText(Localization::Format("'던전' 메뉴가 열렸습니다!"));
        dungeonDimButton->SetActive(false);
    }

    const bool isExpedition = stage->IsFellowshipStage();
    // Outside the expedition these groups are both invisible and closed to input, as a clear group
    // could otherwise still catch touches.
    for (const Handle<CanvasGroup>& group : fadeGroups) {
        group->alpha = isExpedition ? 1 : 0;
        group->takesInput = isExpedition;
    }
    if (isExpedition) FindHiddenDungeons(stage->level);
    box().SetHeight(stage->stageType == Stage::StageType::WorldBoss ? kWorldBossHeight : kUsualHeight);
}

// Marks dungeons whose apearLv has been reached: at stage 30 one with 30 is found and one with 31
// is not. The event goes out once after the loop, however many were found, and through it the icon
// is refreshed.
void BottomPanel::FindHiddenDungeons(int stageLevel) {
    bool isAnyNew = false;
    for (const auto& dungeon : Player::main().hiddenDungeons) {
        if (dungeon->isFound || dungeon->apearLv > stageLevel) continue;
        dungeon->isFound = true;
        isAnyNew = true;
    }
    if (isAnyNew) Player::UpdatedDungeonEvent();
}

void BottomPanel::UpdatedQuestEvent(const std::string& code) {
    // One waiting reward is enough to light the icon. If this quest has none, another may, so the
    // full check has to run.
    if (Player::main().IsNeedRewardQuest(code)) {
        questButtonNotiIcon->SetActive(true);
    } else {
        UpdateQuestButtonNotiIcon();
    }
}

void BottomPanel::UpdateQuestButtonNotiIcon() {
    Player& player = Player::main();
    const bool hasReward = std::ranges::any_of(
        player.questValues, [&player](const auto& quest) { return player.IsNeedRewardQuest(quest.first); });
    questButtonNotiIcon->SetActive(hasReward || player.IsOnAttendenceEvent());
}

void BottomPanel::UpdateEquipButtonNotiIcon() {
    // Lit while at least one piece of equipment is unopened. With no equipment at all, all_of is
    // true and the icon stays off.
    equipButtonNotiIcon->SetActive(!std::ranges::all_of(Player::main().equips, &Equip::isOpen));
}

void BottomPanel::UpdateRuneButtonNotiIcon() {
    runeButtonNotiIcon->SetActive(!Player::main().newRunes.empty());
}

void BottomPanel::UpdateDungeonButtonNotiIcon() {
    // Found but not yet opened; a dungeon that is still hidden gives no hint here.
    dungeonButtonNotiIcon->SetActive(std::ranges::any_of(
        Player::main().hiddenDungeons, [](const auto& dungeon) { return dungeon->isFound && !dungeon->isOpen; }));
}

void BottomPanel::UpdateWorldBossButtonNotiIcon() {
    worldBossButtonNotiIcon->SetActive(
        std::ranges::any_of(DataManager::Instance()->worldBossInfos,
                            [](const auto& boss) { return !boss->IsEnd() || boss->IsNeedReward(); }));
}
