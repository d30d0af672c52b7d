/*
 * Shows one arena tab, either the tower (Sky) or the league that the player belongs to, and keeps
 * it current while it is open. On activation the tab settles its type, wires the equipment
 * toggles, and either fetches the seasons or draws from those already held. UpdateRankDatas picks
 * the season and the entry out of DataManager, UpdateUI draws them, and UpdateButton decides what
 * can be pressed. A clock repeats the button and time updates, and asks for new seasons after the
 * current one has ended.
 */
#include "screens/modes/PvpBattlePanel.h"

#include <cmath>

#include "battle/field/BattleField.h"
#include "battle/hud/BuyButton.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/TextFormat.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/net/TextMap.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/Rank.h"
#include "protocol/ArenaRules.h"
#include "screens/Dialogs.h"
#include "screens/heroes/heroes/HeroSelectionPanel.h"
#include "screens/modes/Nickname.h"
#include "screens/modes/PvpPlayerPanel.h"
#include "screens/modes/PvpRankEnemyItem.h"
#include "screens/modes/PvpRankList.h"
#include "screens/modes/PvpRewardList.h"

REGISTER_COMPONENT(PvpBattlePanel);

namespace {

using Type = RankInfo::Type;

// Half a second shown and half a second hidden make a blink of one second.
constexpr float kClockSeconds = 0.5f;
/// The seasons are fetched again when the tab opens after this long, and after a season's end at most this often.
constexpr auto kSeasonsAge = std::chrono::minutes(10);
constexpr auto kEndedSeasonRetry = std::chrono::minutes(5);
constexpr auto kLastMinute = std::chrono::minutes(1);
constexpr int kEquipSets = 4;
constexpr const char* kRewardColor = "#DB8830FF";

// Neither the tower nor Unknown, the type before a league is settled, is a league.
bool IsLeague(Type type) {
    return type == Type::Master || type == Type::Wendrel || type == Type::Beginner;
}

}  // namespace

void PvpBattlePanel::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("timeText", timeText);
    bind.Field("battleChargeTime", battleChargeTime);
    bind.Field("battleButtonText", battleButtonText);
    bind.Field("battleButtonButton", battleButtonButton);
    bind.Field("battleButtonButtonDim", battleButtonButtonDim);
    bind.Field("pvpPlayerPanel", pvpPlayerPanel);
    bind.Field("enemySelectionPanel", enemySelectionPanel);
    bind.Field("enemyPvpPlayerPanel", enemyPvpPlayerPanel);
    bind.Field("enemyDetail", enemyDetail);
    bind.Field("pvpRankEnemyItems", pvpRankEnemyItems);
    bind.Field("pvpEnemyRefreshButton", pvpEnemyRefreshButton);
    bind.Field("previousRankListButton", previousRankListButton);
    bind.Field("rankListButton", rankListButton);
    bind.Field("rewardListButton", rewardListButton);
    bind.Field("selectHeroButton", selectHeroButton);
    bind.Field("selectHeroButtonDim", selectHeroButtonDim);
    bind.Field("help", help);
    bind.Field("equipStateToggles", equipStateToggles);
    bind.Field("backgroundImage", backgroundImage);
    bind.Field("battleBackSprite", battleBackSprite);
    bind.Field("engelBackSprite", engelBackSprite);
    bind.Field("devilBackSprite", devilBackSprite);
    // The layout says which tab this is; OnCreated looks just at whether it is the tower.
    bind.Value("rankType", rankType);
    bind.Handler("TouchedBattleButton", &PvpBattlePanel::TouchedBattleButton);
    bind.Handler("TouchedSelectButton", &PvpBattlePanel::TouchedSelectButton);
    bind.Handler("TouchedRankListButton", &PvpBattlePanel::TouchedRankListButton);
    bind.Handler("TouchedPreviousRankListButton", &PvpBattlePanel::TouchedPreviousRankListButton);
    bind.Handler("TouchedRewardListButton", &PvpBattlePanel::TouchedRewardListButton);
    bind.Handler("TouchedHelpButton", &PvpBattlePanel::TouchedHelpButton);
    bind.Handler("HideEnemySelectionPanel", &PvpBattlePanel::HideEnemySelectionPanel);
    bind.Handler("HideEnemyDetail", &PvpBattlePanel::HideEnemyDetail);
}

// A league named in the layout is dropped, because the player's own league is read from
// DataManager on activation.
void PvpBattlePanel::OnCreated() {
    if (rankType != Type::Sky) rankType = Type::Unknown;
}

void PvpBattlePanel::OnActivated() {
    Listen(Player::UpdatedUpgardeLevelEvent, [this](const std::string& code, double) {
        // Levels of other rows change too; just the ticket row of this tab touches the button.
        if (const auto row = GetBattleTimeUpgradeBase(); row && row->code == code) UpdateButton();
    });
    Listen(Player::UpdatedRankEvent, [this] { UpdateRankDatas(); });
    Listen(Player::VictoryStageEvent, [this](const std::shared_ptr<Stage>& stage) { OnStageEnded(stage, true); });
    Listen(Player::DefeatStageEvent, [this](const std::shared_ptr<Stage>& stage) { OnStageEnded(stage, false); });
    HideEnemySelectionPanel();
    // Without a login the tab stops here, with neither toggles wired nor clock started.
    if (!AccountManager::Instance()->isLogin) return;

    // The league is settled first, so that the toggles show the set of the league that this tab plays.
    if (rankType != Type::Sky) rankType = DataManager::Instance()->myPvpType;
    const int shownSet = Player::main().GetPvpEquipStateIndex(EnumName(rankType));
    for (int index = 0; index < std::ssize(equipStateToggles) && index < kEquipSets; ++index) {
        toggleListeners.push_back(equipStateToggles[index]->Changed.Subscribe([this, index](bool isOn) {
            // Switching sets also reports the toggle that goes off; acting on that would store the
            // set being left.
            if (isOn) OnToggle(index);
        }));
        // Set silently, since a reported change would run OnToggle and rebuild the entry while the
        // tab is still being set up.
        equipStateToggles[index]->SetOnSilently(index == shownSet);
    }
    UpdateUI();
    DataManager& data = *DataManager::Instance();
    // Seasons fetched at 12:00 serve until 12:10; an opening after that fetches them again, as
    // does a tab that has no season yet.
    if (!rankInfo || data.rankInfosUpdateDateTime + kSeasonsAge < Clock::Get().UtcNow()) {
        LoadSeasons();
    } else {
        UpdateRankDatas();
    }
    StartTask(SeasonClock());
}

void PvpBattlePanel::LoadSeasons() {
    // A reply that cannot be read would leave the page connecting for ever; the player may try again.
    DataManager::Instance()->UpdateRankInfos(
        true, WhileAlive([this](int errorCode) {
            // The popup's retry calls this method again, so each failure brings a new offer to
            // try.
            if (errorCode == 0) return;
            GameManager::ShowNetworkRetryPopup(WhileAlive([this] { LoadSeasons(); }));
        }));
}

// Drops the toggle listeners, as the next activation adds a full set and each tap would otherwise
// be handled twice. The lists are asked whether they exist, so that closing the tab does not
// create them.
void PvpBattlePanel::OnDeactivated() {
    toggleListeners.clear();
    HideEnemySelectionPanel();
    if (PvpRankList::IsInstanced()) PvpRankList::Instance()->Hide();
    if (PvpRewardList::IsInstanced()) PvpRewardList::Instance()->Hide();
}

// The leagues share the ticket row of Wendrel, so moving between them does not change the number
// of tickets; the tower has its own.
std::shared_ptr<UpgradeBase> PvpBattlePanel::GetBattleTimeUpgradeBase() const {
    return UpgradeBase::GetBase("PvpBattleTime" + EnumName(rankType == Type::Sky ? Type::Sky : Type::Wendrel));
}

void PvpBattlePanel::UpdateRankDatas() {
    DataManager& data = *DataManager::Instance();
    // Read again at each update, because the player's league may have changed since the last one.
    if (rankType != Type::Sky) rankType = data.myPvpType;
    if (rankType == Type::Unknown) {
        // With no league yet, the clock and the list buttons work from the season of Master.
        rankInfo = ValueOr(data.rankInfos, Type::Master);
        rank = nullptr;
    } else {
        rankInfo = ValueOr(data.rankInfos, rankType);
        if (const auto entry = ValueOr(data.ranks, rankType)) {
            rank = entry;
            rank->VerifyAndRebuidPlayerRank();
            // An entry with heroes that the server lacks is sent quietly while the season runs.
            // Nobody waits for the answer: if the upload fails, isServerData stays unset and
            // EnterBattle registers the entry before a fight.
            if (!rank->heroList.empty() && !rank->isServerData && rankInfo && !rankInfo->IsEnd()) {
                data.UploadRank(rank, "create", 0, false, nullptr);
            }
        }
    }
    UpdateUI();
}

void PvpBattlePanel::UpdateUI() {
    DataManager& data = *DataManager::Instance();
    if (rankInfo && rankType != Type::Unknown) {
        // Taken afresh from DataManager, so rank becomes null when this type has no entry; the
        // methods that use it test for that.
        rank = ValueOr(data.ranks, rankType);
        if (rank) pvpPlayerPanel->UpdateUI(*rank, true);
        ShowBackground();
        previousRankListButton->SetVisible(rankInfo->num > 1);
    } else {
        backgroundImage->SetVisible(false);
        help->SetActive(false);
        title->SetText(RankInfo::GetName(rankType));
        // A blank entry with the player's name gives the panel something to draw. It is not put
        // into DataManager, so the next update with a league and a season replaces it.
        rank = std::make_shared<Rank>();
        rank->userName = Player::main().userName;
        pvpPlayerPanel->UpdateUI(*rank, false);
    }
    UpdateButton();
}

// Hides all three backdrops first, so that a change of type or floor leaves no second one showing.
void PvpBattlePanel::ShowBackground() {
    battleBackSprite->SetActive(false);
    engelBackSprite->SetActive(false);
    devilBackSprite->SetActive(false);
    if (IsLeague(rankInfo->type)) {
        battleBackSprite->SetActive(true);
        title->SetText(rankInfo->GetTitle());
        help->SetActive(true);
    } else if (rankInfo->type == Type::Sky) {
        // A player without an entry sees floor 1. Even floors take engelBackSprite and odd ones
        // devilBackSprite, so 4 gets the first and 7 the second.
        const int floor = rank ? rank->floor : 1;
        (floor % 2 == 0 ? engelBackSprite : devilBackSprite)->SetActive(true);
        title->SetText(rankInfo->GetTitle() + " " + Localization::Format("{0}층", floor));
        help->SetActive(true);
    }
    backgroundImage->SetVisible(true);
}

bool PvpBattlePanel::IsSeasonRunning() const {
    return rankInfo && !rankInfo->IsEnd() && rankType != Type::Unknown;
}

// Called from the clock as well as after changes, so the charge time keeps running and a season
// that ends is noticed while the tab is open.
void PvpBattlePanel::UpdateButton() {
    const auto row = GetBattleTimeUpgradeBase();
    const bool isRunning = IsSeasonRunning() && row;
    if (isRunning) {
        battleChargeTime->SetText(row->isMaxLevel() ? "MAX" : row->GetProgressTime());
        const std::string caption = Localization::Format(rankType == Type::Sky ? "입장" : "대전");
        // The row's level is the number of tickets left: level 3 of 5 reads "(3/5)". At level 0
        // the caption stays, but the button is disabled.
        battleButtonText->SetText(FormatText("{0} ({1}/{2})", caption, row->currentLevel(), row->maxLevel));
        battleButtonButton->SetInteractable(row->currentLevel() > 0);
    } else {
        battleChargeTime->SetText("");
        battleButtonButton->SetInteractable(false);
        battleButtonText->SetText(Localization::Format("시즌종료"));
        // An opponent list left open at the season's end would still offer fights, so it closes
        // here.
        HideEnemySelectionPanel();
    }
    for (const auto& button : {rankListButton, previousRankListButton, selectHeroButton}) {
        button->SetInteractable(isRunning);
    }
    // The dims mirror the buttons and are set after them, once their final state is known.
    battleButtonButtonDim->SetActive(!battleButtonButton->IsInteractable());
    selectHeroButtonDim->SetActive(!selectHeroButton->IsInteractable());
}

// Stores the set under the entry's type, so each arena type remembers its own, and rebuilds the
// entry from it before drawing.
void PvpBattlePanel::OnToggle(int index) {
    if (!rank) return;
    Player::main().equipPvpStateIndexes[EnumName(rank->type)] = index;
    rank->VerifyAndRebuidPlayerRank();
    UpdateUI();
}

void PvpBattlePanel::TouchedSelectButton() {
    if (!rank) return;
    HeroSelectionPanel::Instance()->Show(UIOver::Instance()->popupContainer, rank, WhileAlive([this] {
                                             // Tested again because an update may have replaced or
                                             // cleared the entry while the selection was open.
                                             if (rank) rank->VerifyAndRebuidPlayerRank();
                                             UpdateUI();
                                         }));
}

void PvpBattlePanel::TouchedRankListButton() {
    if (!rankInfo) return;
    // The start is compared with the server's time, so a wrong device clock cannot open the
    // ranking early.
    if (rankInfo->startTime > QZHttpManager::ServerNow()) {
        QZMsgBox::Show(Localization::Format("시즌이 아직 열리지 않았습니다."), "");
        return;
    }
    PvpRankList::Instance()->Show(rankInfo->type, false);
}

// Season 1 has no season before it.
void PvpBattlePanel::TouchedPreviousRankListButton() {
    if (rankInfo && rankInfo->num > 1) PvpRankList::Instance()->Show(rankInfo->type, true);
}

void PvpBattlePanel::TouchedRewardListButton() {
    if (rankInfo) PvpRewardList::Instance()->Show(rankInfo->type);
}

void PvpBattlePanel::TouchedHelpButton() {
    ShowHelpAt(*help, HelpText(), 400);
}

// The tower and Beginner have their own rules; the other types, Unknown included, get the text on
// promotion. Without a season the stage limit and the share read 0.
std::string PvpBattlePanel::HelpText() const {
    std::string text, reward;
    if (rankType == Type::Sky) {
        text = Localization::Format(
            "층을 돌파할 때마다 천공의돌이 들어있는 보상상자와 시즌점수를 얻을 수 있습니다. 시즌점수는 돌파 시간, "
            "골드획득속성에 영향을 받습니다.\n시즌이 종료되면 점수는 초기화 되며 다시 1층부터 시작합니다.\n층이 높아 "
            "질수록 적은 더욱 강력해지며 더 많은 용사들의 입장이 제한됩니다.");
        reward = Localization::Format("층을 돌파할 때마다 보상 상자를 얻을 수 있습니다.");
    } else if (rankType == Type::Beginner) {
        text = Localization::Format(
            "원정대의 최고 돌파 스테이지가 {0}미만 일 때 입장이 가능한 초급자용 대전입니다. 24시간 기준 {1}회까지 "
            "입장할 수 있습니다.",
            rankInfo ? rankInfo->limitStage : 0, protocol::kArenaDailyStarts);
        reward = Localization::Format("승리 시 보상 상자를 얻을 수 있습니다. (3, 5승 시 추가 보상)");
    } else {
        // The same share moves up and down. It is rounded because a product such as 0.29 * 100 can
        // land just under 29 in floating point, and a plain cast would cut it to 28.
        const int share = rankInfo ? static_cast<int>(std::lround(rankInfo->upRate * 100)) : 0;
        text = Localization::Format(
            "PVP시즌이 종료되면, 마스터 대전의 상위 {0}%는 별빛대전으로 승급되고, 별빛대전의 하위 {1}%는 마스터 "
            "대전으로 강등됩니다. 24시간 기준 {2}회까지 입장할 수 있습니다.",
            share, share, protocol::kArenaDailyStarts);
        reward = Localization::Format("승리 시 보상 상자를 얻을 수 있습니다. (3, 5승 시 추가 보상)");
    }
    return text + "\n" + ColorExtension::ConvertColorText(reward, kRewardColor);
}

// Has no end of its own. The first pass runs before any wait, so the button and the time are right
// as soon as the tab opens.
Task PvpBattlePanel::SeasonClock() {
    for (;;) {
        UpdateButton();
        ShowSeasonTime();
        co_await Seconds{kClockSeconds};
    }
}

// Shows the time left and, once it has run out, fetches the next seasons. Until a season is known
// it shows the connecting text.
void PvpBattlePanel::ShowSeasonTime() {
    if (!rankInfo) {
        timeText->SetVisible(true);
        timeText->SetText(Localization::Format("접속중"));
        return;
    }
    const DateTime now = QZHttpManager::ServerNow();
    timeText->SetText(rankInfo->GetTimeText());
    const bool isEnded = rankInfo->endTime <= now;
    // Blinks before the start, after the end and in the last minute: for an end at 12:00:00, from
    // 11:59:00 on.
    const bool blinks = now < rankInfo->startTime || isEnded || rankInfo->endTime - now <= kLastMinute;
    // While blinking, each pass turns the text to the opposite of what the last one left;
    // otherwise it is simply shown.
    timeText->SetVisible(!blinks || !timeText->node().IsActiveSelf());
    // The clock comes by twice a second, so the flag keeps a second request from starting while
    // one is under way.
    if (!isEnded || isUpdatingRankInfos) return;
    DataManager& data = *DataManager::Instance();
    if (data.rankInfosUpdateDateTime + kEndedSeasonRetry >= Clock::Get().UtcNow()) return;
    isUpdatingRankInfos = true;
    // The flag is cleared on failure as well, so a later pass may ask again.
    data.UpdateRankInfos(true, WhileAlive([this](int) { isUpdatingRankInfos = false; }));
}
