/*
 * Covers the weekday, treasure and world boss dungeons along with the panel shown during their
 * fights. The common fixture gives a known sum of diamonds, so what a step has cost is read as the
 * difference from it. Tests enter a dungeon by its page or start a prepared stage directly, decide
 * the fight by killing a side, and leave through the panel's close button. Prices are charged
 * through the server, so time has to pass between an accepted purchase and its effect.
 */
#include "battle/hud/BuyButton.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "model/UpgradeBase.h"
#include "player/records/WorldBossInfo.h"
#include "player/records/WorldBossRank.h"
#include "player/stage/Dungeon.h"
#include "screens/modes/DungeonTreasureListItem.h"
#include "screens/modes/DungeonWeekListItem.h"
#include "screens/modes/ModesScreens.h"
#include "screens/modes/WorldBossDetailPanel.h"
#include "screens/modes/WorldBossResultPanel.h"
#include "support/battle/SideStages.h"
#include "support/screens/ScreenFixture.h"

namespace {

using testing::HasSubstr;

constexpr double kDiamonds = 10000;
/// Enough for a chest to open by itself and pour out what it holds.
constexpr double kChestSeconds = 8;

// The detail panel is placed once for all the tests, because it serves every kind of dungeon fight
// and holds the close button that Leave presses. Treasure dungeons are cleared so that a test sees
// just those it places itself.
class Dungeons : public ScreenFixture {
protected:
    Dungeons() {
        player().AddJewel(kDiamonds, Jewel::Type::Diamond, "", "Test");
        player().hiddenDungeons.clear();
        Scene::Get().Instantiate("Prefabs/UI/DungeonDetailPanel", &Named("Pages"));
    }

    static void OpenPage(std::string_view tab) {
        Open("Pages/DungeonPage");
        Find(tab)->Get<Toggle>()->SetOn(true);
    }
    // Holds as long as nothing else gives or takes diamonds, so a test that earned some would have
    // to allow for them.
    static double Spent() { return kDiamonds - player().diamond; }
    static Node& Row(DayOfWeek day) { return *Find(EnumName(day)); }
    static Node& Entry(DayOfWeek day, int difficult) { return *Find("Enter" + std::to_string(difficult), &Row(day)); }
    static bool IsFree(DayOfWeek day, int difficult) {
        return Entry(day, difficult).Find("FreeButton")->IsActiveSelf();
    }
    void WinAndOpenTheChest() {
        KillAll(Creature::Side::Right);
        RunSeconds(kChestSeconds);
    }
    static void Leave() { Click("closeButton", &*Find("DungeonDetailPanel")); }

    // A member rather than a local, so it is built before the constructor's body runs and lasts as
    // long as the test.
    ModesLink::Installed<ModesScreens> modesLink;
};

TEST_F(Dungeons, AWeekdayIsFreeUntilItsFirstClearAndAPaidTryStaysOpenUntilWon) {
    OpenPage("WeekTab");
    const DayOfWeek today = player().weekDungeonSelectedDayOfWeek;
    // Any day but today's will do: Monday, or Tuesday when today is Monday.
    const DayOfWeek other = today == DayOfWeek::Monday ? DayOfWeek::Tuesday : DayOfWeek::Monday;
    Click("selectButton", &Row(today));
    for (int difficult = 0; difficult < 5; ++difficult) EXPECT_TRUE(IsFree(today, difficult));
    // The other days open with the first clear of the day, which the same button confirms further
    // down.
    EXPECT_FALSE(Find("changeButton", &Row(other))->Get<Button>()->IsInteractable());

    Click("FreeButton", &Entry(today, 0));
    WinAndOpenTheChest();
    Leave();
    EXPECT_EQ(player().weekDungeonRewards.size(), 1);
    EXPECT_THAT(TextOf("dayOfWeekText", &Row(today)), HasSubstr("(1회 진행 완료)"));
    EXPECT_TRUE(Find("changeButton", &Row(other))->Get<Button>()->IsInteractable());

    // A paid try that is lost can be tried again for nothing, and keeps the other rows closed.
    Click("selectButton", &Row(today));
    Click("Enter2", &Row(today));
    AnswerMessage(true);
    // The fight starts once the server has stored the price.
    RunSeconds(1);
    const double price = Spent();
    // Difficulty index 2 is priced by the row EnterWeek4. One clear has been made, so the price is
    // step 1 - 1 = 0.
    EXPECT_EQ(price, UpgradeBase::Require("EnterWeek4")->GetLvUpPrice(0));
    // Remembers the index of the difficulty that was paid for, which is what keeps that entry free
    // after a loss.
    EXPECT_EQ(player().weekDungeonTry, 2);
    KillAll(Creature::Side::Left);
    Leave();
    Click("selectButton", &Row(today));
    EXPECT_TRUE(IsFree(today, 2));
    EXPECT_FALSE(IsFree(today, 1));
    EXPECT_FALSE(Find("changeButton", &Row(other))->Get<Button>()->IsInteractable());
    // Neither the loss nor the reopened row has charged anything further.
    EXPECT_EQ(Spent(), price);
}

TEST_F(Dungeons, AnotherDaysEntryCostsThirteenTenthsInSinglePrecision) {
    const auto row = UpgradeBase::Require("EnterWeek2");
    // The row is shared and its seed is overwritten below, so the table's value is kept and put
    // back before the real step prices are compared.
    const double tableSeed = row->priceSeed;
    const DayOfWeek today = DayOfWeekOf(player().ToLocal(player().weekDungeonDateTime));
    // The next day, wrapping from the last day of the week to the first, so it always differs from
    // today.
    const auto otherDay = static_cast<DayOfWeek>((static_cast<int>(today) + 1) % 7);
    // The seeds give exact halves: 5 * 1.3 = 6.5, 15 * 1.3 = 19.5 and 25 * 1.3 = 32.5. As a float,
    // 1.3 lies slightly below its written value, so the results go to 6, 19 and 32, where rounding
    // a true half up would give 7, 20 and 33.
    for (const auto& [seed, raised] : {std::pair{5.0, 6.0}, {15.0, 19.0}, {25.0, 32.0}}) {
        row->priceSeed = seed;
        EXPECT_EQ(DungeonWeekListItem::EntryPrice(2, otherDay, 1)->priceSeed, raised) << seed;
        EXPECT_EQ(DungeonWeekListItem::EntryPrice(2, today, 1)->priceSeed, seed);
        // The raised price must come back in a row of its own; writing it into the shared one
        // would raise it again at every call.
        EXPECT_EQ(row->priceSeed, seed);
    }
    row->priceSeed = tableSeed;
    // The k-th clear of the day prices the next entry at step k - 1.
    EXPECT_EQ(DungeonWeekListItem::EntryPrice(2, today, 3)->GetLvUpPrice(), row->GetLvUpPrice(2));
}

// Treasure dungeons live in the player's own list. Place adds one directly, so a page that is
// already open does not know of it until the dungeon event is raised.
class HiddenDungeons : public Dungeons {
protected:
    /// A found treasure dungeon, with what it takes to enter it.
    static std::shared_ptr<Dungeon> Place(int level) {
        const auto dungeon = Dungeon::CreateTreasureDungeon(level, 1, 3, EquipDice::Type::MeleeWpn);
        dungeon->isFound = true;
        // This stage serves to read which materials an entry needs and how many. The player gets
        // one entry's worth for each dungeon placed.
        const auto stage = dungeon->CreateStage();
        for (const std::string& code : stage->needMaterialCodes) {
            player().AddMaterial(code, stage->needMaterialCount, "Test");
        }
        player().hiddenDungeons.push_back(dungeon);
        return dungeon;
    }
    static Node& RowOf(const std::shared_ptr<Dungeon>& dungeon) {
        for (const auto& row : Scene::Get().FindAll<DungeonTreasureListItem>()) {
            // Compared by pointer, because two dungeons of the same level look alike and the tests
            // must click the right one.
            if (row->IsActive() && row->dungeon == dungeon) return row->node();
        }
        throw std::runtime_error("the dungeon has no row");
    }
};

TEST_F(HiddenDungeons, AWinBehindTheLeaveQuestionPaysOnceAndRemovesOnlyThatDungeon) {
    // Two dungeons of equal level, so that a removal going by level or looks instead of identity
    // would take the wrong one or both.
    const auto won = Place(40);
    const auto twin = Place(40);
    const size_t equips = player().GetEquipCount();
    OpenPage("TreasureTab");
    EXPECT_TRUE(won->isOpen && twin->isOpen);
    EXPECT_FALSE(Named("noDungeonPanel").IsActiveSelf());
    Click("OpenButton", &RowOf(won));
    const auto stage = field().stageInfo;
    const std::string material = stage->needMaterialCodes.at(0);
    // Read after entering, while the materials are still in the bag. The check at the end expects
    // one entry's worth less.
    const int owned = player().GetMaterial(material);

    // Raises the question whether to leave and lets it stand while the fight is won behind it.
    Leave();
    KillAll(Creature::Side::Right);
    // The yes was meant for a running fight. With the fight won and the chest unopened, it brings
    // a reminder to open the chest instead of leaving, so the stage stays the same.
    AnswerMessage(true);
    EXPECT_EQ(MessageText(), "보상상자를 터치해서 열어보세요!");
    AnswerMessage(true);
    EXPECT_EQ(field().stageInfo, stage);

    // The chest opens by itself in this time, after which the same close button leaves without a
    // question.
    RunSeconds(kChestSeconds);
    Leave();
    EXPECT_TRUE(field().stageInfo->IsFellowshipStage());
    EXPECT_EQ(player().GetEquipCount(), equips + 1);
    EXPECT_EQ(player().GetMaterial(material), owned - stage->needMaterialCount);
    EXPECT_THAT(player().hiddenDungeons, testing::ElementsAre(twin));
}

TEST_F(HiddenDungeons, AnEmptyListSaysSoAndAFullBagKeepsTheDungeonShut) {
    OpenPage("TreasureTab");
    EXPECT_TRUE(Named("noDungeonPanel").IsActiveSelf());

    Place(40);
    // The page is already open and the dungeon was added behind its back, so the event makes it
    // list the new row.
    Player::UpdatedDungeonEvent();
    EXPECT_FALSE(Named("noDungeonPanel").IsActiveSelf());
    player().equipMax = player().GetEquipCount();
    Click("OpenButton");
    EXPECT_THAT(MessageText(), HasSubstr("장비가방이 가득 찼습니다"));
    AnswerMessage(true);
    EXPECT_TRUE(field().stageInfo->IsFellowshipStage());
}

// Starts prepared stages without going through a page, to test when the panel offers a revive and
// what it costs.
class DetailPanel : public Dungeons {
protected:
    static void Start(Stage::StageType type) { field().StartStage(MakeSideStage(type)); }
    static Node& Panel() { return *Find("DungeonDetailPanel"); }
    static bool IsRetryShown() { return Named("retryButton", &Panel()).IsActiveSelf(); }
    static void TouchRetry() { Named("retryButton", &Panel()).Get<BuyButton>()->button->Click(); }
};

TEST_F(DetailPanel, ARevivePaysOnlyForARevive) {
    Start(Stage::StageType::WeekDungeon);
    // The price row is chosen by the grade of the stage, so the expected sums are taken from the
    // table rather than written out.
    const auto row = UpgradeBase::Require("RetryDungeon" + std::to_string(field().stageInfo->grade));
    EXPECT_FALSE(IsRetryShown());
    KillAll(Creature::Side::Left);
    ASSERT_TRUE(IsRetryShown());

    TouchRetry();
    // Asking and refusing is free; the retry button stays and can be touched again.
    AnswerMessage(false);
    EXPECT_EQ(Spent(), 0);
    TouchRetry();
    AnswerMessage(true);
    // The party rises once the server has stored the price.
    RunSeconds(1);
    EXPECT_EQ(Spent(), row->GetLvUpPrice(0));
    EXPECT_GT(field().GetAllLiveAllyCount(), 0);
    EXPECT_FALSE(IsRetryShown());

    // The second revive of a fight costs the next step; one that comes too late costs nothing.
    KillAll(Creature::Side::Left);
    // The button's own row has moved on to step 1 for this fight, while the table row still
    // answers for any step asked of it.
    EXPECT_EQ(Named("retryButton", &Panel()).Get<BuyButton>()->upgradeBase->GetLvUpPrice(), row->GetLvUpPrice(1));
    TouchRetry();
    // The fight ends while the question is still open, so the yes arrives when there is nobody
    // left to revive.
    field().StartFellowshipStage();
    AnswerMessage(true);
    RunSeconds(1);
    EXPECT_EQ(Spent(), row->GetLvUpPrice(0));

    Start(Stage::StageType::WeekDungeon);
    KillAll(Creature::Side::Left);
    TouchRetry();
    AnswerMessage(true);
    RunSeconds(1);
    // A new fight starts again at step 0. The two revives that took place cost that first price
    // each, and the late one adds nothing.
    EXPECT_EQ(Spent(), 2 * row->GetLvUpPrice(0));
}

TEST_F(DetailPanel, AWorldBossIsNeverRevivedAndATimeOutLeavesNothingToRevive) {
    Start(Stage::StageType::WorldBoss);
    EXPECT_FALSE(Named("monsterPanel", &Panel()).IsActiveSelf());
    KillAll(Creature::Side::Left);
    EXPECT_FALSE(IsRetryShown());

    const auto timed = MakeSideStage(Stage::StageType::WeekDungeon);
    // The limit runs out within the two seconds below with the party still alive, so the stage
    // ends without deaths.
    timed->limitTime = 1;
    field().StartStage(timed);
    EXPECT_TRUE(Named("monsterPanel", &Panel()).IsActiveSelf());
    EXPECT_EQ(TextOf("monsterKillText", &Panel()), "0마리 처치");
    RunSeconds(2);
    ASSERT_TRUE(timed->isEndStage);
    EXPECT_FALSE(IsRetryShown());

    // The same stage, lost this time by the party's death, does offer a revive. So it was the way
    // it ended, not the stage itself, that hid the button.
    timed->limitTime = 0;
    field().StartStage(timed);
    KillAll(Creature::Side::Left);
    EXPECT_TRUE(IsRetryShown());
}

// Works with a gate that exists just on the game's side. Its requests reach a server that does not
// know it, which brings out the refusal of an entry and an empty draw list.
class WorldBossScreens : public Dungeons {
protected:
    /// A named player, whom the entry does not ask for a nickname first.
    WorldBossScreens() { player().isUserNameInput = 1; }

    /// A gate that the server does not know, as the game could still hold one that has gone.
    static std::shared_ptr<WorldBossInfo> LostGate() {
        auto gate = std::make_shared<WorldBossInfo>();
        gate->id = 999;
        gate->code = "HellGolem";
        gate->level = 100;
        gate->equipGrade = 4;
        gate->total = 10;
        gate->pointRate = 1;
        gate->jewelType = Jewel::Type::Diamond;
        gate->jewelRate = 0.05;
        // Still open for an hour by the game's own clock, so the entry is not stopped before the
        // server is asked.
        gate->endTime = QZHttpManager::ServerNow() + std::chrono::hours(1);
        return gate;
    }
};

TEST_F(WorldBossScreens, ARefusedEntryCostsNothingAndADrawWithNobodyToDrawEndsAtOnce) {
    OpenPage("TreasureTab");
    const auto gate = LostGate();
    WorldBossDetailPanel::Instance()->Show(gate);
    Click("battleButton");
    AnswerMessage(true);
    EXPECT_TRUE(RunUntil([] { return MessageText() == "차원문이 닫혔습니다"; }));
    // The free entry is spent by starting a timer, so a refused entry must leave that timer idle
    // as well as the diamonds.
    EXPECT_FALSE(UpgradeBase::Require("PvpBattleTimeWorldBoss4")->IsProgress()) << "not even the free entry";
    EXPECT_EQ(Spent(), 0);
    AnswerMessage(true);

    // The same gate now poses as beaten, with a winner whose name must come from the server's
    // ranking list.
    gate->isCompleted = true;
    gate->winnerId = 5;
    gate->completedTime = QZHttpManager::ServerNow() - std::chrono::minutes(10);
    gate->worldBossRank->point = 10;
    Named("resultPanel").Get<WorldBossResultPanel>()->Show(gate);
    EXPECT_EQ(TextOf("rewardButtonText", &*Find("resultPanel")), "추첨중");
    EXPECT_TRUE(RunUntil([] { return TextOf("rewardButtonText", &*Find("resultPanel")) == "보상받기"; }));
    // The list names nobody, so the draw ends with a question mark instead of running on without a
    // result.
    EXPECT_EQ(TextOf("winnerText", &*Find("resultPanel")), "?");
}

TEST_F(WorldBossScreens, ALostDrawListOrOneOfAnotherKindWaitsOnTheDrawForTheRetry) {
    OpenPage("TreasureTab");
    const auto gate = LostGate();
    gate->isCompleted = true;
    gate->winnerId = 5;
    gate->completedTime = QZHttpManager::ServerNow() - std::chrono::minutes(10);
    gate->worldBossRank->point = 10;
    WorldBossDetailPanel::Instance()->Show(gate);
    Node& node = Named("resultPanel");
    auto& panel = *node.Get<WorldBossResultPanel>();
    panel.Show(gate);
    // Lets the panel's own first request finish, so that its late answer cannot mix with the
    // replies handed over below.
    ASSERT_TRUE(RunUntil([] { return TextOf("rewardButtonText", &*Find("resultPanel")) == "보상받기"; }));

    const auto rank = [](int64_t gateId, int playerId, std::string name) {
        auto entry = std::make_shared<WorldBossRank>();
        entry->infoId = gateId;
        entry->playerId = playerId;
        entry->userName = std::move(name);
        entry->killRate = 3;
        return entry;
    };
    // A list counts as the draw's when the request succeeded, its entries all belong to gate 999
    // and the winner, player 5, is among them. The second case lacks the winner, and the third has
    // him but also an entry of gate 998.
    const struct {
        const char* name;
        int errorCode;
        std::vector<std::shared_ptr<WorldBossRank>> ranks;
        bool isDraw;
    } cases[] = {
        {"a refused request", 1, {}, false},
        {"the player's standings in the gate list", 0, {rank(999, 6, "Me")}, false},
        {"with another gate's", 0, {rank(999, 5, "Ann"), rank(998, 6, "Me")}, false},
        {"the draw's", 0, {rank(999, 6, "Me"), rank(999, 5, "Ann")}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The round before ended on the claim text, so each case first sets the panel back.
        panel.UpdateUI(false);
        NetworkData reply;
        reply.errorCode = test.errorCode;
        reply.items = JsonMap().Set("worldBossRanks", test.ranks);
        // Hands the reply straight to the panel in place of the server, which could not be made to
        // send these lists.
        panel.ReceiveRankList(reply);
        if (test.isDraw) {
            EXPECT_TRUE(RunUntil([] { return TextOf("rewardButtonText", &*Find("resultPanel")) == "보상받기"; }));
            EXPECT_EQ(TextOf("winnerText", &node), "Ann");
        } else {
            EXPECT_THAT(MessageText(), HasSubstr("네트웍 오류가 발생하였습니다."));
            // A wrong list must neither close the panel nor finish the draw: the button still
            // reads as drawing behind the network message.
            EXPECT_TRUE(panel.IsVisible());
            EXPECT_EQ(TextOf("rewardButtonText", &node), "추첨중");
            // The retry asks the server, whose list of this gate holds nobody to draw.
            AnswerMessage(true);
            EXPECT_TRUE(RunUntil([] { return TextOf("rewardButtonText", &*Find("resultPanel")) == "보상받기"; }));
            EXPECT_FALSE(IsAsking());
        }
    }
}

}  // namespace
