// The two ways of ending a run: the return to town and the account reset.

#include "battle/field/BattleField.h"
#include "battle/world/WorldManager.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/SceneNames.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Scene.h"
#include "model/UpgradeBase.h"
#include "platform/Platform.h"
#include "player/DataManager.h"
#include "player/GuildLink.h"
#include "player/Player.h"
#include "player/records/Account.h"
#include "protocol/SaveApi.h"

namespace {

constexpr double kFirstReward = 100;
// The same code is looked up twice: among the player's upgrades and among the guild's items.
constexpr const char* kBonusCode = "ReturnBonus";

/// By how much a stage is worth more than the one before it.
double StepGrowth(int stage) {
    struct Band {
        int below;
        double divisor;
    };
    constexpr Band kBands[] = {{500, 1300}, {1000, 1000}, {1500, 700}};
    constexpr double kLastDivisor = 400;
    for (const Band& band : kBands) {
        // The limit is exclusive: 260 gives 260 / 1300 = 0.2, while 500 falls in the next band and
        // gives 0.5. From 1500 on the last divisor applies, so 1500 gives 3.75.
        if (stage < band.below) return stage / band.divisor;
    }
    return stage / kLastDivisor;
}

void ReportReturn(const Player& player) {
    constexpr int kSecondsPerMinute = 60;
    GameManager::LogEvent("Game", "Return", "Stage", player.stage);
    // Test users are left out of the detailed event, but not of the one above.
    if (GameManager::isTestUser()) return;
    Platform::Get().analytics->LogEvent("Return",
                                        {{"stage", player.stage},
                                         {"gold", FormatText("{0}", player.gold)},
                                         {"diamond", ToInt64(player.diamond)},
                                         {"heroScroll", ToInt64(player.heroScroll)},
                                         {"minutes", ToInt64(player.virtualElapsedTime) / kSecondsPerMinute}});
}

void PayReturn(Player& player, int multiple) {
    // Reads the player's current stage, so this must run before the reset.
    const double reward = WorldManager::GetReturnRewardCount(player.stage, multiple);
    player.AddJewel(reward, Jewel::Type::HeroScroll, "", FormatText("Return_{0}", player.stage));
    player.stackedHeroScroll += reward;
    player.AddQuestValue("QuestDayReturn", 1);
    player.AddQuestValue("QuestWeekReturn", 1);
    if (multiple == 2) Player::UpdatedNoticePanelEvent("EventNewUser.x2TownReturn", 1);
}

void OnResetReply(const NetworkData& reply) {
    LoadingPanel::Instance()->EndProcess();
    // After an error the overlay is gone and time runs on, with the player untouched. On success
    // time stays paused, since the message box ends in quitting.
    if (reply.errorCode != 0) return GameManager::TimeResume();
    // Nothing saves without a login, so the old player cannot come back on the way out.
    AccountManager::Instance()->isLogin = false;
    DataManager::Instance()->StopSaveServerDelay();
    // This also drops the failure streak that an offline run keeps in the preferences.
    Platform::Get().preferences.DeleteAll();
    Platform::Get().preferences.Save();
    QZMsgBox::Show(Localization::Format("게임을 재시작해주세요."), "", [](bool) { GameManager::QuitApplication(); });
}

}  // namespace

// At ReturnMinStage the result is 100, and below it 0. Each stage passed first raises the step and
// then adds it to the total, so rewards grow faster the further a run gets: passing stage 260
// makes the step 0.2 larger. The stage asked for is not itself counted as passed.
double WorldManager::GetOriReturnRewardCount(int stage) {
    if (stage <= 0) stage = Player::main().stage;
    if (stage < Player::ReturnMinStage) return 0;
    double step = 1;
    double total = kFirstReward;
    for (int passed = Player::ReturnMinStage; passed < stage; ++passed) {
        step += StepGrowth(passed);
        total += step;
    }
    return RoundHalfEven(total);
}

double WorldManager::GetHeroReturnRewardCount(double oriReturnReward) {
    return RoundHalfEven(oriReturnReward * UpgradeBase::Require(kBonusCode)->GetValue());
}

double WorldManager::GetKingdomReturnRewardCount(double oriReturnReward) {
    return RoundHalfEven(oriReturnReward * GuildLink::Get().GetItemValue(kBonusCode));
}

// The two bonuses are rounded before they are added. With a base of 101 and both factors at 0.5,
// each bonus is 50.5, rounded to the even 50; the sum of 201 doubled gives 402, not 404.
double WorldManager::GetReturnRewardCount(int stage, int multiple) {
    const double base = GetOriReturnRewardCount(stage);
    return RoundHalfEven((base + GetHeroReturnRewardCount(base) + GetKingdomReturnRewardCount(base)) * multiple);
}

/// The title scene lifts the pause and the busy overlay.
void WorldManager::ReturnGame(int multiple) {
    // Ends the repeating jobs, so that no tick changes the player while the run is being closed.
    StopAllTasks();
    LoadingPanel::Instance()->StartProcess();
    GameManager::TimePause();

    Player& player = Player::main();
    // Reported before the payout and the reset, so the event shows the stage, gold and scrolls the
    // run ended with.
    ReportReturn(player);
    PayReturn(player, multiple);
    battleField->RemoveDrop(false);
    battleField->SetVisible(false);
    // These are the seeds under which an offline run rolls its boss rewards and runes; they end
    // with the run.
    player.ClearRandSeed(BattleField::kBossSeed);
    player.ClearRandSeed(BattleField::kRuneSeed);
    player.ResetDatas(Player::ResetBaseType::Return);
    // The scene changes in the save's callback, after the reset state has been handed over for
    // saving.
    DataManager::Instance()->SaveWithServer(true, true, [] { Scene::Get().Load(kIntroScene); });
}

void WorldManager::ResetGame() {
    // OnResetReply undoes the overlay in every case, but lifts this pause only when the server
    // reports an error.
    GameManager::TimePause();
    LoadingPanel::Instance()->StartProcess();
    Api::Send<protocol::ResetGame>({.lastLoginTime = AccountManager::Instance()->account->lastLoginTime}, OnResetReply,
                                   {.needRetry = true});
}
