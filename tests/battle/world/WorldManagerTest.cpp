/*
 * Drives the world scene through its panels, message boxes and clock, and checks what the player
 * gains, keeps or is refused. The tests differ in the server behind them: World runs without
 * reaching one, OnlineWorld has a login, and ScriptedWorld answers an endpoint with a reply set by
 * the test. Boxes are handled oldest first, so a test that leaves one open would hand it to its
 * next confirmation.
 */
#include "battle/world/WorldManager.h"

#include "battle/world/BackgroundPlayPanel.h"
#include "battle/world/NextFellowshipPanel.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "support/battle/ScriptedBattleFixture.h"

namespace {

// The name is looked up below `within`, which tells apart equally named buttons of two open boxes.
void Click(const Node& within, std::string_view name) {
    within.Find(name)->Get<Button>()->Click();
}

void ConfirmOldestBox() {
    Click(Scene::Get().FindAll<QZMsgBox>().at(0)->node(), "okButton");
}

using World = BattleFixture;
using OnlineWorld = OnlineBattleFixture;

TEST_F(World, TheReturnRewardGrowsFromStageFifty) {
    for (const auto& [stage, reward] : {std::pair{49, 0}, {50, 100}, {51, 101}, {100, 215}, {500, 16136}}) {
        EXPECT_EQ(WorldManager::GetOriReturnRewardCount(stage), reward) << stage;
    }
    GoToStage(100);
    // Stage 0 stands for the player's current one: twice the 215 of stage 100 is 430.
    EXPECT_EQ(WorldManager::GetReturnRewardCount(0, 2), 430);
}

TEST_F(World, ADefeatBehindTheQuestionCallsTheReturnOff) {
    // With diamonds in plenty, the doubled return cannot fail for want of them.
    player().AddJewel(10'000, Jewel::Type::Diamond, "", "");
    const double diamonds = player().diamond;
    for (const char* button : {"Return", "doubleButton"}) {
        GoToStage(Player::ReturnMinStage);
        NextFellowshipPanel::Instance()->Show(UIOver::Instance()->popupContainer);
        RunFrames();
        Click(NextFellowshipPanel::Instance()->node(), button);
        // The stage drops below the minimum while the question is still open, so the check has to
        // be made again on confirming.
        GoToStage(Player::ReturnMinStage - 1);
        ConfirmOldestBox();
        EXPECT_EQ(player().stage, Player::ReturnMinStage - 1);
        EXPECT_EQ(player().diamond, diamonds);
        // Closes the box that follows the refusal; otherwise the next round would confirm it
        // instead of its own question.
        ConfirmOldestBox();
    }
}

TEST_F(World, TheReturnQuestionPromisesWhatThePanelBehindItShows) {
    player().AddJewel(10'000, Jewel::Type::Diamond, "", "");
    const auto contentOfOldestBox = [] {
        return Scene::Get().FindAll<QZMsgBox>().at(0)->node().Find("contentText")->Get<Text>()->PlainText();
    };
    for (const auto& [button, multiple] : {std::pair{"Return", 1}, {"doubleButton", 2}}) {
        SCOPED_TRACE(button);
        GoToStage(Player::ReturnMinStage);
        NextFellowshipPanel::Instance()->Show(UIOver::Instance()->popupContainer);
        RunFrames();
        Click(NextFellowshipPanel::Instance()->node(), button);
        const int stage = Player::ReturnMinStage + 10;
        // The stage climbs by ten behind the open question, whose text must follow to the new
        // reward.
        GoToStage(stage);
        const auto reward = static_cast<int>(WorldManager::GetReturnRewardCount(stage, multiple));
        // The blank after the number keeps a reward of 120 from matching the start of 1200.
        EXPECT_THAT(contentOfOldestBox(), testing::HasSubstr(std::to_string(reward) + " "));
        Click(Scene::Get().FindAll<QZMsgBox>().at(0)->node(), "cancelButton");
        NextFellowshipPanel::Instance()->Hide();
    }
}

TEST_F(World, APotionLosesASecondATickAndNoneWhileItsEventRuns) {
    WorldManager::AddSuperPotion(2, true);
    WorldManager::AddSuperPotion(3, false);
    EXPECT_FALSE(WorldManager::IsActivePotion(true));
    // The clock leaps far beyond the seconds granted, but a tick takes one second however long it
    // was, so the potion outlives the leap.
    SkipSeconds(100);
    RunSeconds(2);
    EXPECT_TRUE(WorldManager::IsActivePotion(false));

    data().isActivePotionEvent = true;
    // Five seconds would use up the potion if the event did not hold its countdown.
    RunSeconds(5);
    EXPECT_TRUE(WorldManager::IsActivePotion(false));
    data().isActivePotionEvent = false;
    RunSeconds(3);
    EXPECT_EQ(player().superPotionRemainTime, 0);
    EXPECT_EQ(player().powerUpRate, 1);
    EXPECT_TRUE(player().VerifyProperties());
}

TEST_F(World, ANotificationPaysOnceAndOnlyItsNumbers) {
    const double diamonds = player().diamond;
    const double books = player().heroBook;
    // Both copies carry the same key, so the second pays nothing and the gain is 30, not 60. The
    // hero books' amount is no number and is passed over without spoiling the diamonds.
    const PushNotification gift{"A gift (open me)", {{"Key", "spring"}, {"HeroBook", "many"}, {"Diamond", "30"}}};
    GameManager::notifications = {gift, gift};
    RunSeconds(3);
    ConfirmOldestBox();
    ConfirmOldestBox();
    EXPECT_EQ(player().diamond, diamonds + 30);
    EXPECT_EQ(player().heroBook, books);
}

TEST_F(World, AnAbsenceStaysOwedUntilTheServerIsReached) {
    const DateTime left = player().previousDateTime;
    SkipSeconds(3600);
    RunSeconds(5);
    // Moving the date forward here would lose the hour, which has not been credited yet.
    EXPECT_EQ(player().previousDateTime, left);
}

TEST_F(OnlineWorld, OnlyALongAbsenceOpensTheReport) {
    // The two absences lie on either side of the 300 seconds from which a report is shown.
    for (const double seconds : {290, 310}) {
        RunSeconds(2);
        engine->SetBackground(true);
        clock.Advance(seconds);
        engine->SetBackground(false);
        RunSeconds(2);
        EXPECT_EQ(BackgroundPlayPanel::IsInstanced(), seconds > 300);
        // The date catches up after the short absence too, though no report opens for it.
        EXPECT_LT(SecondsBetween(player().previousDateTime, QZHttpManager::ServerNow()), 2);
    }
}

TEST_F(OnlineWorld, LootInTheAirIsGrantedOnLeavingForTheBackground) {
    const double before = player().heroBook;
    field().DropTreasure(std::make_shared<Jewel>(Jewel::Type::HeroBook, 7), 3, {2, 0}, 0, false);
    // No frame runs between the drop and the leaving, so the books are still in the air and have
    // to be granted at once.
    engine->SetBackground(true);
    EXPECT_EQ(player().heroBook, before + 7);
}

using ScriptedWorld = ScriptedBattleFixture;

TEST_F(ScriptedWorld, ARefusedResetLetsTheGameGoOn) {
    replies["reset_game.php"] = R"({"errorCode": 100})";
    WorldManager::Instance()->ResetGame();
    // Time stands still while the request is out; a refusal has to start it again, or the game
    // would stay frozen.
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(AccountManager::Instance()->isLogin);
}

TEST_F(OnlineWorld, NothingIsSavedAfterAnAccountReset) {
    WorldManager::Instance()->ResetGame();
    RunSeconds(1);
    // Going to the background is a moment at which progress would be saved, so the count must stay
    // at 0.
    engine->SetBackground(true);
    EXPECT_EQ(data().saveProgressCount, 0);
    engine->SetBackground(false);
    ConfirmOldestBox();
    EXPECT_TRUE(engine->IsQuitRequested());

    // The world is taken down and the player logs in anew, as after a restart, to see that no save
    // is left to load.
    GameManager::TimeResumeImmediately();
    WorldManager::Instance()->node().Destroy();
    LogIn();
    bool isLocal = false;
    EXPECT_FALSE(data().Load(isLocal));
}

}  // namespace
