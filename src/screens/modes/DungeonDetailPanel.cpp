/*
 * Presents a running side fight and lets the player revive the party or leave. Show stores the
 * stage and prepares the retry button, after which battle events redraw the counters and the
 * buttons. Reviving and leaving early both ask first, and since the fight can change behind the
 * question, their callbacks check the shared stage against BattleField again before acting.
 */
#include "screens/modes/DungeonDetailPanel.h"

#include "battle/field/BattleField.h"
#include "battle/hud/BottomPanel.h"
#include "battle/hud/BuyButton.h"
#include "battle/hud/TopPanel.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/records/Rank.h"
#include "player/stage/Stage.h"
#include "screens/Dialogs.h"
#include "screens/heroes/heroes/SimpleHeroItem.h"
#include "screens/modes/SideFights.h"

REGISTER_COMPONENT(DungeonDetailPanel);

namespace {

using StageType = Stage::StageType;

constexpr int kWorldBossColumns = 2;

bool IsWorldBoss(const Stage& stage) {
    return stage.stageType == StageType::WorldBoss;
}

bool IsTimeUp(const Stage& stage) {
    // A limitTime of 0 means no limit, whatever currentTime holds. With a limitTime of 60, the
    // time is up once currentTime is 0 or less.
    return stage.limitTime != 0 && stage.currentTime <= 0;
}

}  // namespace

void DungeonDetailPanel::Bind(Binder& bind) {
    bind.Field("heroItems", heroItems);
    bind.Field("title", title);
    bind.Field("monsterKillText", monsterKillText);
    bind.Field("monsterRemainText", monsterRemainText);
    bind.Field("rewardText", rewardText);
    bind.Field("descriptionText", descriptionText);
    bind.Field("retryButton", retryButton);
    bind.Field("closeButton", closeButton);
    bind.Field("monsterPanel", monsterPanel);
    bind.Field("sidePanel", sidePanel);
    bind.Field("allyLayoutGroup", allyLayoutGroup);
    bind.Handler("TouchedCloseButton", &DungeonDetailPanel::TouchedCloseButton);
}

void DungeonDetailPanel::OnActivated() {
    // The event's argument is ignored, because the counters are recounted from the field instead
    // of being adjusted by one.
    Listen(Player::DieOrLiveCreatureEvent, [this](const auto&) { UpdateKillUI(); });
    Listen(Player::ArrivedStageEvent, [this](const auto&) { UpdateKillUI(); });
    Listen(Player::VictoryStageEvent, [this](const auto&) { UpdateButtons(); });
    Listen(Player::DefeatStageEvent, [this](const auto&) { UpdateButtons(); });
}

void DungeonDetailPanel::Show(std::shared_ptr<Stage> shownStage) {
    stage = std::move(shownStage);
    ArrangeFor(*stage);
    // Out of the pages, which fade out during the fight.
    if (const Handle<Node> bottom = &BottomPanel::Instance()->node(); node().Parent() != bottom)
        node().SetParent(bottom);
    SetVisible(true);

    // The copy lives as long as this fight, so that each revive of it costs the next step of the row.
    if (const auto row = UpgradeBase::GetBase("RetryDungeon" + std::to_string(stage->grade))) {
        retryButton->enableGotoDiamondStore = false;
        // A stage of grade 3 uses the row RetryDungeon3. Cloning at level 0 on each Show keeps the
        // revives of an earlier fight from raising the price of this one.
        retryButton->Init(row->CloneAtLevel(0), WhileAlive([this] { AskRevive(); }));
    } else {
        // The button outlives the fight, so the copy made for the previous one must be dropped
        // when this grade has no row.
        retryButton->upgradeBase = nullptr;
    }
    UpdateUI();
}

void DungeonDetailPanel::Hide() {
    SetVisible(false);
}

void DungeonDetailPanel::ArrangeFor(const Stage& shownStage) {
    // The panel is reused for all kinds of fight, so both cases set every property; otherwise the
    // layout of a world boss would stay for the next dungeon.
    const bool isWorldBoss = IsWorldBoss(shownStage);
    allyLayoutGroup->SetColumns(isWorldBoss ? kWorldBossColumns : 1);
    allyLayoutGroup->SetJustify(isWorldBoss ? LayoutGroup::Align::Center : LayoutGroup::Align::Start);
    monsterPanel->SetActive(!isWorldBoss);
    sidePanel->SetActive(!isWorldBoss);
    descriptionText->SetText(
        isWorldBoss
            ? Localization::Format("월드보스의 강인함은 용사의 강화레벨과 도전자의 처치 횟수에 영향을 받습니다.")
            : Localization::Format("던전과 PvP에서는 원정에서 올린 스텟 능력치는 적용되지 않습니다"));
}

void DungeonDetailPanel::UpdateUI() {
    // May be called before the first Show, when there is no stage yet.
    if (!stage) return;
    title->SetText(stage->GetFullTitle());
    ShowHeroes();
    const auto& rewards = stage->rewardTreasures;
    // The reward is named only when there is exactly one; with none or several the text is
    // emptied.
    rewardText->SetText(
        rewards.size() == 1 ? Localization::Format("완료 보상") + "\n" + rewards.front()->GetColorTitle() : "");
    UpdateKillUI();
    UpdateButtons();
}

void DungeonDetailPanel::ShowHeroes() {
    // A stage with a playerRank shows the heroes recorded there, others the player's own battle
    // party.
    const auto party =
        stage->playerRank ? stage->playerRank->heroList : Player::main().GetHeroes(Creature::Type::Battle);
    // The number of slots is fixed: a party of 3 in 5 slots fills the first three and hides the
    // rest, and heroes beyond the last slot are not shown.
    for (size_t index = 0; index < heroItems.size(); ++index) {
        const bool isShown = index < party.size();
        heroItems[index]->SetVisible(isShown);
        if (isShown) heroItems[index]->Init(party[index]);
    }
}

void DungeonDetailPanel::UpdateKillUI() {
    const BattleField& field = *BattleField::Instance();
    // Read once so that both texts agree: 10 enemies with 4 alive give 6 killed and 4 left.
    const int live = field.GetAllLiveEnemyCount();
    monsterKillText->SetText(Localization::Format("{0}마리 처치", field.GetAllEnemyCount() - live));
    monsterRemainText->SetText(Localization::Format("남은 몬스터 {0}", live));
}

void DungeonDetailPanel::UpdateButtons() {
    if (!stage) return;
    // A revive is offered only for a party that is wholly down, so a single living ally hides the
    // button.
    if (!retryButton->isInit() || IsWorldBoss(*stage) || BattleField::Instance()->GetAllLiveAllyCount() > 0) {
        retryButton->SetVisible(false);
    } else if (!IsTimeUp(*stage)) {
        retryButton->SetVisible(true);
        retryButton->UpdateUI();
    }
}

void DungeonDetailPanel::AskRevive() {
    const std::string question = Localization::Format("모든 용사를 즉시 부활하시겠습니까?");
    retryButton->ShowConfirmMsgBox(question, WhileAlive([this](bool isOk) {
                                       // The box may stay open for a while, so the state is
                                       // checked when the answer comes, before anything is paid.
                                       if (!isOk || !CanRevive()) return;
                                       // The party rises once the server has stored what it cost, so that a killed
                                       // game never has the revive for nothing.
                                       retryButton->ConfirmWithSave(true, {}, WhileAlive([this] {
                                                                        if (CanRevive()) Revive();
                                                                    }));
                                   }));
}

bool DungeonDetailPanel::CanRevive() const {
    const BattleField& field = *BattleField::Instance();
    // The stage is compared by pointer, so a question left over from an older fight can't revive
    // the party in a new one. An ended stage with no living ally is a lost one.
    return stage && field.stageInfo == stage && stage->isEndStage && !IsWorldBoss(*stage) && !IsTimeUp(*stage) &&
           field.GetAllLiveAllyCount() == 0;
}

void DungeonDetailPanel::Revive() {
    BattleField::Instance()->ResurrectAllHero();
    // Hidden directly, without waiting for an event to run UpdateButtons.
    retryButton->SetVisible(false);
    TopPanel::Instance()->HideResultNotice();
    ResourceManager::Instance()->StartMusic(*stage);
}

void DungeonDetailPanel::TouchedCloseButton() {
    if (!stage) return;
    // An ended fight has nothing left to abandon, so no question is asked.
    if (stage->isEndStage) return LeaveEndedStage();
    AskFirst(Localization::Format("던전 진행을 중단하고 원정으로 돌아가시겠습니까?"), WhileAlive([this] {
                 BattleField& field = *BattleField::Instance();
                 // If another stage has taken the field by now, the answer no longer applies, and
                 // the defeat would fall on the wrong fight.
                 if (field.stageInfo != stage) return;
                 // The fight has gone on behind the question, and may have been won meanwhile.
                 if (stage->isEndStage) return LeaveEndedStage();
                 // The defeat comes first: DefeatStage takes no stage and so acts on the field's
                 // own, which the expedition then replaces.
                 field.DefeatStage();
                 field.StartFellowshipStage();
             }));
}

void DungeonDetailPanel::LeaveEndedStage() {
    SideFights::LeaveEndedFight();
}
