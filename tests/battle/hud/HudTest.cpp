/*
 * Checks the panels around the battlefield by raising player events, starting stages and tapping
 * widgets by name, then reading what is visible after some simulated time. The fixture halts the
 * party and lets the panels fade in before a test begins. Much of the display is animated or
 * queued, so the tests wait for a state with RunUntil or give it a fixed time, and clear one case
 * away before the next.
 */
#include "battle/hud/BottomPanel.h"
#include "battle/hud/DungeonMapItem.h"
#include "battle/hud/DungeonMapList.h"
#include "battle/hud/TextUp.h"
#include "battle/hud/TopPanel.h"
#include "battle/hud/TreasureBar.h"
#include "battle/units/CreatureSprite.h"
#include "core/ui/NotificationPanel.h"
#include "engine/ui/Toggle.h"
#include "player/stage/Dungeon.h"
#include "support/battle/BattleFixture.h"
#include "support/battle/SideStages.h"
#include "support/core/Widgets.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Simulated time that passes after the world is built and before a test touches the panels.
constexpr double kFadeInSeconds = 2;

class Hud : public BattleFixture {
protected:
    // Runs before each test, once the base fixture has built the scene.
    Hud() {
        // A halted party earns nothing that would disturb the counts.
        Named("stopMoveToggle").Get<Toggle>()->SetOn(true);
        RunSeconds(kFadeInSeconds);
    }

    // The titles of the toasts that exist right now. Those still waiting in the queue are not
    // among them.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : Scene::Get().FindAll<NotificationPanel>()) {
            texts.push_back(TextOf("titleText", &toast->node()));
        }
        return texts;
    }
    static bool Shows(std::string_view name) { return Named(name).IsActive(); }
    static bool BarShows(std::string_view name) { return Named(name, &TreasureBar::Instance()->node()).IsActive(); }
    void TapOn(std::string_view name) { Tap(*Named(name).Get<Box>()); }
};

TEST_F(Hud, ToastsFollowFasterTheMoreAreWaiting) {
    // With 5 waiting about 3 appear in the first second, and with 40 about 10.
    for (const auto& [waiting, shownInASecond] : {std::pair{5, 3}, {40, 10}}) {
        for (int index = 0; index < waiting; ++index) TopPanel::Instance()->AddNotificationText("x");
        RunSeconds(1);
        EXPECT_NEAR(Toasts().size(), shownInASecond, 1) << waiting;
        // The queue must be empty before the next round, or its leftovers would add to the count.
        EXPECT_TRUE(RunUntil([] { return Toasts().empty(); }, 15));
    }
}

TEST_F(Hud, AGainRisesAtAVisibleIconAndAllButGoldAreToasted) {
    using enum Jewel::Type;
    const struct {
        Jewel::Type type;
        double amount;
        // Gold rises at its icon without a toast, and a loss of diamonds shows nothing. World
        // coins and pet pieces have no visible icon here, so they are only toasted, and money
        // shows in neither way.
        size_t rising, toasts;
    } cases[] = {{Gold, 5, 1, 0},      {Diamond, 5, 1, 1},  {Diamond, -2, 0, 0},
                 {WorldCoin, 5, 0, 1}, {PetPiece, 5, 0, 1}, {Money, 5, 0, 0}};
    for (const auto& [type, amount, rising, toasts] : cases) {
        // Raises the event by hand, so the panels hear of a gain that did not go through AddJewel.
        Player::AddedJewelEvent(type, type == PetPiece ? "P01" : "", amount);
        RunSeconds(0.3);
        EXPECT_EQ(Scene::Get().FindAll<TextUp>().size(), rising) << EnumName(type);
        EXPECT_EQ(Toasts().size(), toasts) << EnumName(type);
        // Lets the texts and toasts of this case disappear before the next is counted.
        RunSeconds(2.5);
    }
}

TEST_F(Hud, APopupsCurrenciesGiveWayToThoseOfTheTabBehindIt) {
    TreasureBar& bar = *TreasureBar::Instance();
    // Starts a text rising at the gold icon, which the next line hides together with the icon.
    player().AddJewel(5, Jewel::Type::Gold, "", "Test");
    bar.ReplaceVisibleType(TreasureBar::VisibleType::World);
    bar.PushVisibleType(TreasureBar::VisibleType::Equip);
    EXPECT_TRUE(BarShows("Gold"));
    EXPECT_TRUE(Scene::Get().FindAll<TextUp>().empty()) << "a text that was hidden with its icon came back";
    // Taking the popup's set away uncovers the one that was set before it.
    bar.PopVisibleType();
    EXPECT_TRUE(BarShows("WorldCoin"));
    EXPECT_FALSE(BarShows("Gold"));
}

TEST_F(Hud, ASideFightShowsItsClockAndPutsTheTabsAway) {
    const auto duel = MakeSideStage(Stage::StageType::PvP);
    // Less than a second is left, so the clock also runs out within the test. It rounds up and
    // shows 0.9 as 1.
    duel->limitTime = duel->currentTime = 0.9f;
    field().StartStage(duel);
    ASSERT_TRUE(RunUntil([] { return Shows("limitTime"); }));
    EXPECT_EQ(TextOf("limitTime"), "1");
    EXPECT_EQ(TextOf("stageText"), "");
    // The fixture has halted the party, but that does not hold in a side fight.
    EXPECT_FALSE(TopPanel::Instance()->IsStopMove());
    TapOn("RouteTab");
    EXPECT_FALSE(Shows("RoutePage"));
    EXPECT_TRUE(RunUntil([] { return TextOf("limitTime") == "시간종료"; }));

    field().StartStage(MakeSideStage(Stage::StageType::WorldBoss));
    // The panel takes some time to reach its height for a world boss, hence the wait.
    EXPECT_TRUE(RunUntil([] { return BottomPanel::Instance()->box().Size().y == 500; }));

    // Back on the road the title returns, the clock goes and the tab opens again.
    GoToStage(3);
    ASSERT_TRUE(RunUntil([] { return TextOf("stageText") == "STAGE 3"; }));
    EXPECT_FALSE(Shows("limitTime"));
    TapOn("RouteTab");
    EXPECT_TRUE(Shows("RoutePage"));
}

TEST_F(Hud, TheBossBarFollowsTheBossToItsEnd) {
    GoToStage(50);
    RunFrames();
    const Handle<CreatureSprite> boss = field().bossSprites.at(0);
    // The waking of a hero must not bring up the bar, only that of the boss.
    Player::WakeUpCreatureEvent(field().leftSideSprites.at(0));
    EXPECT_FALSE(Shows("bossHpBar"));

    Player::WakeUpCreatureEvent(boss);
    boss->creature->hp /= 2;
    RunFrames();
    // With half of the health gone the bar has shrunk to 200.
    EXPECT_NEAR(Named("bossHpBarImage").Get<Box>()->Size().x, 200, 0.1);
    boss->Die();
    RunSeconds(1);
    // The bar fades out instead of being switched off, so its alpha is what tells that it is gone.
    EXPECT_EQ(Named("Boss", &Named("bossHpBar")).CurrentPose().alpha, 0);
}

TEST_F(Hud, ASkillButtonWorksOnlyWhileItsHeroCanCast) {
    Creature& hero = *field().leftSideSprites.back()->creature;
    // The test relies on the first button belonging to the last unit on the left.
    const Handle<Button> button = TopPanel::Instance()->skillButtonParent->Children().at(0)->Get<Button>();
    hero.FillCoolTime();
    RunFrames();
    EXPECT_FALSE(button->IsInteractable());
    hero.RemoveCoolTime();
    RunFrames();
    Tap(*button);
    EXPECT_TRUE(RunUntil([&] { return hero.status == Creature::Status::Cast; }, 1));

    field().leftSideSprites.back()->Die();
    // With the cooldown gone, death is the only reason left for the button to be locked.
    hero.RemoveCoolTime();
    RunFrames();
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(Hud, AutoSkillIsLockedUntilTheFirstReturnAndThenRemembered) {
    // Builds the world anew, as on entering the game, with the count changed while no panel
    // exists.
    const auto enterAgain = [this](int fellowshipCount) {
        Named("World").Destroy();
        player().VerifyAction([&] { player().fellowshipCount = fellowshipCount; });
        Scene::Get().Instantiate("Prefabs/World");
        RunSeconds(kFadeInSeconds);
    };
    enterAgain(2);
    TapOn("autoSkillToggle");
    // At a count of 1 the party has not yet returned, so the tap is answered with a message and
    // changes nothing.
    enterAgain(1);
    TapOn("autoSkillToggle");
    EXPECT_FALSE(TopPanel::Instance()->IsAutoSkill());
    EXPECT_THAT(MessageText(), HasSubstr("마을 귀환 1회"));
    enterAgain(2);
    // The choice from the first visit is back, so neither the locked visit nor the tap during it
    // has erased it.
    EXPECT_TRUE(TopPanel::Instance()->IsAutoSkill());
}

TEST_F(Hud, ArrivalsOpenTheDungeonTabOnceAndFindHiddenDungeons) {
    // Only the first of these lies on a stage that is reached below, as the party gets to 31 and
    // 32 but not to 33.
    player().hiddenDungeons = {Dungeon::CreatePetDungeon(31, "P01"), Dungeon::CreatePetDungeon(33, "P01")};
    EXPECT_TRUE(Named("dungeonDimButton").IsActiveSelf());
    player().VerifyAction([] { player().topClearStage = 30; });
    Player::ArrivedStageEvent(player().GetStage(31));
    Player::ArrivedStageEvent(player().GetStage(32));
    RunSeconds(1);
    // Two arrivals give a single toast, since the tab is already open at the second.
    EXPECT_THAT(Toasts(), ElementsAre("'던전' 메뉴가 열렸습니다!"));
    EXPECT_FALSE(Named("dungeonDimButton").IsActiveSelf());
    EXPECT_TRUE(Named("dungeonButtonNotiIcon").IsActiveSelf());
    EXPECT_TRUE(player().hiddenDungeons[0]->isFound);
    EXPECT_FALSE(player().hiddenDungeons[1]->isFound);
}

TEST_F(Hud, TheRouteMapPlacesThePartyBetweenItsMarkers) {
    TapOn("RouteTab");
    const Handle<DungeonMapList> map = Named("RoutePage").Get<DungeonMapList>();
    // The higher the stage, the further down its place on the map, from -15 at stage 1 to -500 at
    // stage 150.
    for (const auto& [stage, y] : {std::pair{1, -15}, {5, -100}, {40, -250}, {150, -500}}) {
        EXPECT_FLOAT_EQ(map->GetYPosition(stage), y) << stage;
    }

    const auto firstBoss = player().GetStage(5);
    // Without treasures the event carries no loot, and the title shows that it still marks the
    // stage as cleared.
    firstBoss->rewardTreasures.clear();
    Player::RewardedStageEvent(firstBoss);
    EXPECT_EQ(TextOf("title", &map->node()), "STAGE 5 [CLEAR]");

    player().CheckBossStages(900);
    EXPECT_EQ(Scene::Get().FindAll<DungeonMapItem>().size(), 9u);
    // The party has not come far enough for a return, so the button only explains from which stage
    // on it works.
    TapOn("ReturnButton");
    EXPECT_THAT(MessageText(), HasSubstr("50스테이지부터"));
}

}  // namespace
