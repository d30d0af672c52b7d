/*
 * Carries one gate from entry to claim. Show stores the record, and activation then subscribes to
 * the events, draws the panel and asks for newer data. The entry button leads through AskEntry to
 * EnterBattle, which asks the server before the price is settled and the stage started. The
 * fight's end returns through EndedStage to Complete, which reports the result and then calls
 * UpdateDataLoop. UpdatedWorldBossEvent makes the panel swap in the new record and redraw, so
 * worldBossInfo can change while a request is under way.
 */
#include "screens/modes/WorldBossDetailPanel.h"

#include "battle/field/BattleField.h"
#include "battle/hud/BuyButton.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "model/EquipDice.h"
#include "model/RuneBase.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/WorldBossInfo.h"
#include "player/stage/Stage.h"
#include "protocol/WorldBossApi.h"
#include "screens/modes/Nickname.h"
#include "screens/modes/WorldBossRankList.h"
#include "screens/modes/WorldBossResultPanel.h"

REGISTER_COMPONENT(WorldBossDetailPanel);

namespace {

constexpr int kPanelDataMinutes = 1;
constexpr float kTallyRefreshSeconds = 30;
constexpr double kFinderPoints = 1000;
constexpr double kPointsPerStep = 10;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

using protocol::Code;

// Wraps the text in grey colour markup when the flag is set, which marks a bonus that the player
// does not have.
std::string Greyed(const std::string& text, bool isGrey) {
    return isGrey ? ColorExtension::ConvertColorText(text, kGrey) : text;
}

}  // namespace

void WorldBossDetailPanel::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("timeText", timeText);
    bind.Field("finderText", finderText);
    bind.Field("userNameText", userNameText);
    bind.Field("pointText", pointText);
    bind.Field("progressText", progressText);
    bind.Field("battleButton", battleButton);
    bind.Field("rankListButton", rankListButton);
    bind.Field("challengeRewardIcon", challengeRewardIcon);
    bind.Field("challengeRewardText", challengeRewardText);
    bind.Field("completionRewardIcon", completionRewardIcon);
    bind.Field("completionRewardText", completionRewardText);
    bind.Field("rewardButton", rewardButton);
    bind.Field("rewardButtonText", rewardButtonText);
    bind.Field("resultPanel", resultPanel);
    bind.Handler("Hide", &WorldBossDetailPanel::Hide);
    bind.Handler("TouchedRankListButton", &WorldBossDetailPanel::TouchedRankListButton);
    bind.Handler("TouchedRewardButton", &WorldBossDetailPanel::TouchedRewardButton);
}

void WorldBossDetailPanel::Show(std::shared_ptr<WorldBossInfo> info) {
    // The record must be stored before the panel becomes visible, since OnActivated returns at
    // once without one and would then listen to nothing.
    worldBossInfo = std::move(info);
    SetVisible(true);
    ResourceManager::PlayUISound("OpenPanel");
}

void WorldBossDetailPanel::Hide() {
    SetVisible(false);
}

void WorldBossDetailPanel::OnCreated() {
    battleButtonText = battleButton->titleText;
}

void WorldBossDetailPanel::OnActivated() {
    if (!worldBossInfo) return;
    // The record is swapped first, because UpdateUI draws whatever worldBossInfo points to.
    Listen(Player::UpdatedWorldBossEvent, [this] {
        UpdateRankDatas();
        UpdateUI();
    });
    // Subscribed before the login check below, so a fight's end is heard even when the rest of the
    // activation is skipped.
    Listen(Player::VictoryStageEvent, [this](const std::shared_ptr<Stage>& stage) { EndedStage(stage, true); });
    Listen(Player::DefeatStageEvent, [this](const std::shared_ptr<Stage>& stage) { EndedStage(stage, false); });
    // The price row depends on the gate's grade: grade 3 looks up "PvpBattleTimeWorldBoss3".
    // Without such a row the button is not initialised here, and ShowButtons hides a button that
    // never was.
    const std::string row = "PvpBattleTimeWorldBoss" + std::to_string(worldBossInfo->equipGrade);
    if (const auto price = UpgradeBase::GetBase(row)) {
        battleButton->Init(price, WhileAlive([this] { AskEntry(); }));
    }
    if (!AccountManager::Instance()->isLogin) return;
    UpdateUI();
    LoadingPanel::Instance()->StartProcess();
    // The callback captures nothing from the panel, so the loading panel is closed even if this
    // panel has gone by then. Each StartProcess needs its EndProcess.
    DataManager::Instance()->UpdateWorldBossDatas(kPanelDataMinutes,
                                                  [](int) { LoadingPanel::Instance()->EndProcess(); });
    StartTask(RefreshDuringTally());
}

Task WorldBossDetailPanel::RefreshDuringTally() {
    // Looks at the gate every 30 seconds and remembers the previous look. While the tally runs,
    // each look asks for new data; the first look after it sees wasTally true and isTally false
    // and redraws once, which lets ShowButtons enable the claim.
    for (bool wasTally = false;;) {
        co_await Seconds{kTallyRefreshSeconds};
        const bool isTally = worldBossInfo->IsEndDelayTime();
        if (isTally) DataManager::Instance()->UpdateWorldBossDatas(kPanelDataMinutes);
        // The last download came during the tally, so nothing else would let the claim begin.
        if (wasTally && !isTally) UpdateUI();
        wasTally = isTally;
    }
}

// Finds the gate's current record by its id and holds that instead of the old one. If the list no
// longer has the gate, the old record stays, so worldBossInfo does not become null here.
void WorldBossDetailPanel::UpdateRankDatas() {
    for (const auto& info : DataManager::Instance()->worldBossInfos) {
        if (info->id == worldBossInfo->id) worldBossInfo = info;
    }
}

void WorldBossDetailPanel::UpdateUI() {
    if (!worldBossInfo) return;
    title->SetText(worldBossInfo->MakeStage()->GetFullTitle());
    finderText->SetText(worldBossInfo->GetFinderText());
    userNameText->SetText(Player::main().userName);
    ShowPoints();
    progressText->SetText(worldBossInfo->GetProgressText());
    ShowChallengeReward();
    ShowCompletionReward();
    ShowButtons();
    // Redraws only the remaining time, which needs none of the other fields.
    UpdateQuick();
}

void WorldBossDetailPanel::UpdateQuick() {
    timeText->SetText(worldBossInfo->GetRemainTimeText());
}

void WorldBossDetailPanel::ShowPoints() {
    const WorldBossRank& own = *worldBossInfo->worldBossRank;
    // The gate's pointRate scales the finder's bonus and the points per step alike: at a rate of 2
    // the finder line shows 2000P and both the entry and the kill line multiply by 20P. The total
    // is read from the record and not added up here.
    const double stepPoints = kPointsPerStep * worldBossInfo->pointRate;
    pointText->SetText(
        Greyed(Localization::Format("발견자") + Localization::Format(" {0}P", kFinderPoints * worldBossInfo->pointRate),
               !worldBossInfo->IsFinder()) +
        "\n" + Localization::Format("입장") + Localization::Format(" {0} x {1}P", own.battle, stepPoints) + "\n" +
        Localization::Format("처치") + Localization::Format(" {0} x {1}P", own.killRate, stepPoints) + "\n" +
        Localization::Format("[{0} {1}P]", Localization::Format("총점"), own.point));
}

void WorldBossDetailPanel::ShowChallengeReward() {
    const auto jewel = worldBossInfo->GetJewel();
    challengeRewardIcon->SetSprite(jewel->GetIconSprite());
    // Shows the rate times the player's points, then the resulting amount. That amount is the
    // count from GetJewel and is not computed here, so the two must agree in WorldBossInfo.
    const std::string lines = jewel->GetName() + "\n" + FormatText("{0}", worldBossInfo->jewelRate) +
                              Localization::Format(" x {0}P", worldBossInfo->worldBossRank->point) + "\n" + "= " +
                              Localization::Format("{0}개", jewel->count) + "\n";
    // The x 1.5 is only a caption, grey until the gate is completed; nothing is multiplied here.
    challengeRewardText->SetText(ColorExtension::ConvertColorText(lines, jewel->GetColor()) +
                                 Greyed(Localization::Format("섬멸") + " x 1.5", !worldBossInfo->isCompleted));
}

void WorldBossDetailPanel::ShowCompletionReward() {
    const auto reward = worldBossInfo->GetTreasureReward();
    // The player's part of the gate's total in percent: a killRate of 5 out of 200 gives 2.5. With
    // a total of 0 the floating-point division yields no usable number, so the text below shows 0
    // instead.
    const float share =
        static_cast<float>(worldBossInfo->worldBossRank->killRate) / static_cast<float>(worldBossInfo->total) * 100.f;
    const std::string chance =
        Localization::Format("({0} {1}%)", Localization::Format("당첨확률"),
                             worldBossInfo->total > 0 ? RoundDecimals(static_cast<double>(share), 2) : 0.0);
    completionRewardIcon->SetSprite(reward->GetIconSprite());
    std::string lines = reward->GetTitle() + "\n";
    // The two kinds of dice get an extra line, as their title does not tell what they can yield:
    // equipment shows the hidden level of a preview, or 0 without one, and runes show the names at
    // both ends of their level range. Other rewards show the title alone.
    if (auto* dice = dynamic_cast<EquipDice*>(reward.get())) {
        const auto preview = dice->GetEquip();
        lines += Localization::Format("품질") + " " + FormatText("{0}", preview ? preview->GetDisplayHiddenLv() : 0);
    } else if (const auto* runes = dynamic_cast<const RuneDice*>(reward.get())) {
        const auto available = RuneBase::GetAvailableRuneBase(0, runes->minLevel, runes->maxLevel);
        if (!available.empty()) {
            lines +=
                Localization::Format("({0}~{1})", available.front()->GetColorName(), available.back()->GetColorName());
        }
    }
    completionRewardText->SetText(ColorExtension::ConvertColorText(lines, reward->GetColor()) + "\n" + chance);
}

// Chooses between three states. An open gate offers entry and the ranking. A gate in its tally
// shows the claim button disabled and hides the ranking. After the tally the ranking returns and
// the claim is enabled only while a reward is due. IsEnd is tested first, so the tally counts as
// part of an ended gate.
void WorldBossDetailPanel::ShowButtons() {
    const WorldBossInfo& info = *worldBossInfo;
    if (!info.IsEnd()) {
        // A button that got no price stays hidden, so the gate cannot be entered from it without
        // one.
        battleButton->SetVisible(battleButton->isInit());
        battleButtonText->SetText(Localization::Format("입장"));
        rankListButton->SetActive(true);
        rewardButton->SetVisible(false);
        return;
    }
    battleButton->SetVisible(false);
    battleButtonText->SetText("");
    rewardButton->SetVisible(true);
    rewardButtonText->SetText(Localization::Format("보상받기"));
    if (info.IsEndDelayTime()) {
        rewardButton->SetInteractable(false);
        rankListButton->SetActive(false);
        return;
    }
    rankListButton->SetActive(true);
    rewardButton->SetInteractable(info.IsNeedReward());
    // With nothing to claim, the caption tells a reward already taken from a gate that had none
    // for this player.
    if (!info.IsNeedReward()) rewardButtonText->SetText(Localization::Format(info.IsRewarded() ? "보상완료" : "닫힘"));
}

void WorldBossDetailPanel::TouchedRankListButton() {
    WorldBossRankList::Instance()->Show(worldBossInfo->id, title->GetText() + " " + Localization::Format("처치 순위"));
}

void WorldBossDetailPanel::TouchedRewardButton() {
    resultPanel->Show(worldBossInfo);
}

void WorldBossDetailPanel::AskEntry() {
    // The gate's ranking shows every fighter by its nickname.
    Nickname::EnsureThen(WhileAlive([this] {
        battleButton->ShowConfirmMsgBox(Localization::Format("입장하시겠습니까?"), WhileAlive([this](bool isOk) {
                                            if (isOk) EnterBattle({});
                                        }));
    }));
}

void WorldBossDetailPanel::EnterBattle(std::function<void(bool)> enteredAction) {
    // The gate may have closed since the button was drawn or while the confirmation was open.
    // Nothing is sent in that case, and the redraw replaces the entry button.
    if (worldBossInfo->IsEnd()) {
        QZMsgBox::Show(Localization::Format("차원문이 닫혔습니다"), "");
        UpdateUI();
        return;
    }
    LoadingPanel::Instance()->StartProcess();
    Api::Send<protocol::SetWorldBossRank>(
        {.type = "start", .infoId = worldBossInfo->id},
        [self = Handle<WorldBossDetailPanel>(this), enteredAction, info = worldBossInfo](const NetworkData& reply) {
            LoadingPanel::Instance()->EndProcess();
            const bool isEntered = reply.errorCode == 0;
            if (isEntered) {
                // Paid only once the server has let the player in, and fought once the price is stored, so that a
                // killed game never has the fight for nothing.
                if (self) {
                    self->battleButton->ConfirmWithSave(
                        true, {}, [stage = info->MakeStage()] { BattleField::Instance()->StartStage(stage); });
                }
            } else if (self) {
                self->StartedBattle(reply.errorCode);
            }
            if (enteredAction) enteredAction(isEntered);
        });
}

// Explains a refused entry; EnterBattle calls it only for a nonzero error code. A closed gate also
// reloads the data, since the panel still showed it as open. Codes not listed here are shown as a
// network error.
void WorldBossDetailPanel::StartedBattle(int errorCode) {
    switch (protocol::CodeOf(errorCode)) {
        case Code::UnderMaintenance:
            QZMsgBox::Show(
                Localization::Format("죄송합니다ㅠ\n서버 점검중입니다\n안정적인 서비스를 위해 최선을 다하겠습니다."),
                "");
            break;
        case Code::GateClosed:
            QZMsgBox::Show(Localization::Format("차원문이 닫혔습니다"), "");
            UpdateDataLoop();
            break;
        case Code::NotOpenToPlayer:
        case Code::NotOpenEither: QZMsgBox::Show(Localization::Format("입장이 불가능한 차원문 입니다."), ""); break;
        default: QZMsgBox::ShowNetworkError();
    }
}

void WorldBossDetailPanel::EndedStage(const std::shared_ptr<Stage>& stage, bool isVictory) {
    // These events come for every kind of stage, so other fights are passed over. A defeat is
    // reported as well, with the points that GetResultPoint gives for it.
    if (stage->stageType == Stage::StageType::WorldBoss) Complete(stage->GetResultPoint(isVictory));
}

void WorldBossDetailPanel::Complete(double killRate) {
    LoadingPanel::Instance()->StartProcess();
    Api::Send<protocol::SetWorldBossRank>(
        {.type = "end", .infoId = worldBossInfo->id, .killRate = killRate},
        WhileAlive([this, killRate](const NetworkData& reply) {
            LoadingPanel::Instance()->EndProcess();
            if (reply.errorCode == 0) {
                UpdateDataLoop();
                GameManager::LogEvent("WorldBoss", "Complete", "killRate", FloorToInt(killRate * 100) / 100);
            } else if (reply.errorCode == Code::GateClosed) {
                UpdateDataLoop();
                QZMsgBox::Show(Localization::Format("차원문이 닫혀 대전이 무효처리 되었습니다."), "");
            } else {
                // The server takes one result for each start, so sending it again cannot count it twice.
                QZMsgBox::Show(
                    Localization::Format("서버와의 연결이 끊겼습니다.\n네트웍 연결상태를 확인하신 후 다시 시도해 "
                                         "주세요.\n(연결이 안될 경우 데이터가 유실될 수 있습니다)"),
                    "", WhileAlive([this, killRate](bool) { Complete(killRate); }), Localization::Format("재시도"));
            }
        }));
}

// Reloads the gates and, on an error, offers a retry that calls this method again. Each round
// starts and ends the loading panel itself, so it is not left open while the popup waits.
void WorldBossDetailPanel::UpdateDataLoop() {
    LoadingPanel::Instance()->StartProcess();
    DataManager::Instance()->UpdateWorldBossDatas(
        0, WhileAlive([this](int errorCode) {
            LoadingPanel::Instance()->EndProcess();
            if (errorCode != 0) GameManager::ShowNetworkRetryPopup(WhileAlive([this] { UpdateDataLoop(); }));
        }));
}
