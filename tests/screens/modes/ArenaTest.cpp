/*
 * Plays the arena page with its league and tower tabs against canned server replies. The fixture
 * keeps a list of running seasons and rebuilds the season reply whenever one is added, while other
 * replies are set by file name. A test sets its replies first, opens a tab, which fetches the
 * seasons, and then fights, reading the outcome from the panel's texts and the requests sent.
 * Fights are decided by killing one side, and returning to the fellowship stage ends them.
 */
#include <set>

#include "core/app/AccountManager.h"
#include "core/framework/TextFormat.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "model/UpgradeBase.h"
#include "platform/services/Analytics.h"
#include "player/records/Account.h"
#include "player/records/Rank.h"
#include "player/records/RankInfo.h"
#include "support/battle/ScriptedBattleFixture.h"
#include "support/battle/SideStages.h"
#include "support/core/Widgets.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Type = RankInfo::Type;

// Shared by the season, the player's standing and the opponent, so that all three belong to the
// same season.
constexpr int kSeason = 7;

// Records which heroes the game reports, keeping the first parameter of each PvPRatio event and
// dropping other events. An event without parameters, or whose first one is no string, would throw
// here.
struct ListedAnalytics : Analytics {
    std::vector<std::string> actions;

    void StartAttribution(const std::string&) override {}
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        if (name == "PvPRatio") actions.push_back(std::get<std::string>(parameters.at(0).value));
    }
};

/// The arena page over a server that runs the seasons which a test sets, and answers the rest as the test says.
class Arena : public ScriptedBattleFixture {
protected:
    Arena() {
        player().isUserNameInput = 1;
        player().userName = "Tester";
        // A start a day ago puts the present inside the season's week, with six days left.
        RunSeason(Type::Wendrel, QZHttpManager::ServerNow() - 24h);
        Stand(50);
        replies["find_pvp_rank_v7.php"] = Reply(JsonMap().Set("enemyRanks", std::vector{Opponent()}));
        replies["start_pvp.php"] = R"({"errorCode": 0, "items": {"rankOrder": 50, "diaCount": 1, "stoneCount": 1}})";
    }

    /// The player's league, or the tower, runs a season that starts then and lasts a week.
    void RunSeason(Type type, DateTime start) {
        auto season = std::make_shared<RankInfo>();
        season->type = type;
        season->num = kSeason;
        season->heroMax = 4;
        season->upRate = 0.2f;
        season->startTime = start;
        season->endTime = start + std::chrono::days(7);
        // One season per type is kept, so a test can call this again to move a season that the
        // constructor has already set.
        std::erase_if(seasons, [type](const auto& held) { return held->type == type; });
        seasons.push_back(season);
        // The tower runs beside the league and does not change which league the player belongs to.
        if (type != Type::Sky) league = type;
        // The reply is turned to text here, with the league and seasons held at this moment.
        // Changing either field later has no effect until RunSeason is called again.
        replies["get_rankInfos_v4.php"] = Reply(JsonMap()
                                                    .Set("myPvpType", league)
                                                    .Set("rankInfos", seasons)
                                                    .Set("ranks", std::vector<std::shared_ptr<Rank>>{}));
    }

    /// Where the server places the player after an upload.
    void Stand(int rank) {
        auto standing = std::make_shared<Rank>();
        // The place matters only once a result is uploaded, since it is the answer to that
        // request. A test that wants another rank must call this before the fight ends.
        standing->rank = rank;
        standing->num = kSeason;
        replies["set_rank_v6.php"] = Reply(JsonMap().Set("rank", standing));
    }

    static std::string Reply(JsonMap items) {
        NetworkData reply;
        reply.items = std::move(items);
        return ToJsonText(reply);
    }

    static std::shared_ptr<Rank> Opponent() {
        auto rank = std::make_shared<Rank>();
        rank->type = Type::Wendrel;
        rank->num = kSeason;
        rank->playerId = 150777;
        rank->userName = "Rival";
        return rank;
    }

    /// Opens the arena on the tab, once its seasons have come.
    Node& OpenTab(const char* tab) {
        // The page is made on the first call and reused after that, so a test can switch between
        // tabs without losing the page's state.
        if (!page) page = Scene::Get().Instantiate("Prefabs/UI/Pages/ArenaPage", UIOver::Instance()->popupContainer);
        Named(tab, &*page).Get<Toggle>()->SetOn(true);
        // The string_view makes this a comparison of text; two char pointers would be compared by
        // address.
        Node& panel = Named(std::string_view(tab) == "SkyTab" ? "SkyPanel" : "LeaguePanel", &*page);
        // The time text reads as connecting until the seasons have arrived, so the panel is not
        // handed out before its data is there.
        EXPECT_TRUE(RunUntil([&] { return TextOf("timeText", &panel) != "접속중"; }));
        RunSeconds(1);
        return panel;
    }
    static void Tap(Node& panel, std::string_view name) { Named(name, &panel).Get<Button>()->Click(); }
    static bool IsShown(Node& panel, std::string_view name) { return Named(name, &panel).IsActive(); }
    // Throws if the type has no entry. The tests that use it open a tab first, so that the seasons
    // have been received.
    static std::shared_ptr<Rank> Entry(Type type) { return data().ranks.at(type); }

    Handle<Node> page;
    std::vector<std::shared_ptr<RankInfo>> seasons;
    Type league = Type::Unknown;
};

TEST_F(Arena, APlayerWithoutALeagueSeesItsNameAndTheSeasonsEnd) {
    RunSeason(Type::Master, QZHttpManager::ServerNow() - 24h);
    // Takes effect through the next line: RunSeason for the tower leaves the league alone but
    // rebuilds the reply, which now says that the player has none. With the two lines swapped, the
    // server would still answer Master.
    league = Type::Unknown;
    RunSeason(Type::Sky, QZHttpManager::ServerNow() - 24h);
    Node& panel = OpenTab("LeagueTab");
    EXPECT_EQ(TextOf("title", &panel), "대전");
    EXPECT_EQ(TextOf("battleButtonText", &panel), "시즌종료");
    EXPECT_TRUE(IsShown(panel, "battleButtonButtonDim"));
    EXPECT_FALSE(IsShown(panel, "backgroundImage"));
    EXPECT_EQ(TextOf("userNameText", &Named("OwnCard", &panel)), "Tester");
}

TEST_F(Arena, TheBattleButtonIsDimmedWithoutATicketAndTheClockSaysMaxOnlyWhenFull) {
    const auto tickets = UpgradeBase::Require("PvpBattleTimeWendrel");
    const int most = static_cast<int>(tickets->maxLevel);
    Node& panel = OpenTab("LeagueTab");
    // Covers both ends and a value between them: 0 dims the button, 1 frees it while the clock
    // still counts, and the maximum alone shows MAX.
    for (const int held : {0, 1, most}) {
        SCOPED_TRACE(held);
        player().upgradeLevels[tickets->code] = held;
        // Gives the panel time to notice the new count, which was written straight into the
        // player's data without an event.
        RunSeconds(1);
        EXPECT_EQ(TextOf("battleButtonText", &panel), FormatText("대전 ({0}/{1})", held, most));
        EXPECT_EQ(IsShown(panel, "battleButtonButtonDim"), held == 0);
        EXPECT_EQ(TextOf("battleChargeTime", &panel) == "MAX", held == most);
    }
}

TEST_F(Arena, TheOffersOfASeasonAreAskedForOnceUntilAFightStarts) {
    Node& panel = OpenTab("LeagueTab");
    for (int opening = 0; opening < 2; ++opening) {
        Tap(panel, "BattleButton");
        ASSERT_TRUE(RunUntil([&] { return IsShown(panel, "EnemySelection"); }));
        EXPECT_EQ(TextOf("nameText", &Named("Enemy1", &panel)), "Rival");
        Tap(panel, "Close");
    }
    // Two openings but one request: the offers of the first are kept and shown again.
    EXPECT_EQ(SentTo("find_pvp_rank_v7.php").size(), 1u);

    Tap(panel, "BattleButton");
    ASSERT_TRUE(RunUntil([&] { return IsShown(panel, "EnemySelection"); }));
    Tap(Named("Enemy1", &panel), "AttackButton");
    ASSERT_TRUE(RunUntil([] { return field().stageInfo->stageType == Stage::StageType::PvP; }));
    // Starting the fight used up the kept offers. Back from it, the next opening has to ask again,
    // which makes two requests over the whole test.
    field().StartFellowshipStage();
    Tap(panel, "BattleButton");
    ASSERT_TRUE(RunUntil([&] { return IsShown(panel, "EnemySelection"); }));
    EXPECT_EQ(SentTo("find_pvp_rank_v7.php").size(), 2u);
}

TEST_F(Arena, OnlyTheTowerRefusesAFullBagAndBeforeItAsksTheServer) {
    RunSeason(Type::Sky, QZHttpManager::ServerNow() - 24h);
    player().equipMax = player().GetEquipCount();
    Tap(OpenTab("LeagueTab"), "BattleButton");
    // The league goes ahead with a full bag: its request for opponents is sent, and no message
    // appears.
    EXPECT_TRUE(RunUntil([this] { return !SentTo("find_pvp_rank_v7.php").empty(); }));
    EXPECT_EQ(MessageText(), "");

    Tap(OpenTab("SkyTab"), "BattleButton");
    EXPECT_EQ(MessageText(), "장비가방이 가득 찼습니다. 필요없는 장비를 분해해주세요");
    AnswerMessage(true);
    // Leaves time for a request to go out, so that the empty list below means it was not sent at
    // all rather than not yet.
    RunSeconds(1);
    EXPECT_TRUE(SentTo("start_pvp.php").empty());
    EXPECT_TRUE(field().stageInfo->IsFellowshipStage());
}

TEST_F(Arena, TheBestHundredOfTheWendrelLeagueTellWhichHeroesWinAndTheRestDoNot) {
    // The platform owns the recorder and this reference merely looks into it, so it must stay
    // installed for the whole test.
    auto& analytics = static_cast<ListedAnalytics&>(*(platform.analytics = std::make_unique<ListedAnalytics>()));
    AccountManager::Instance()->account->playerId = 150000;
    OpenTab("LeagueTab");
    // The two ranks on either side of the limit: 100 is still among the best hundred, 101 is not.
    for (const auto& [rank, isTold] : {std::pair{100, true}, {101, false}}) {
        SCOPED_TRACE(rank);
        analytics.actions.clear();
        // The rank comes back with the upload of the result, so it has to be set before the fight
        // is won.
        Stand(rank);
        const auto stage = MakeSideStage(Stage::StageType::PvP);
        stage->playerRank = Entry(Type::Wendrel);
        field().StartStage(stage);
        KillAll(Creature::Side::Right);
        RunSeconds(1);
        ASSERT_FALSE(SentTo("set_rank_v6.php").empty());
        std::vector<std::string> heroes;
        for (const auto& hero : Entry(Type::Wendrel)->heroList) heroes.push_back(hero->creatureCode);
        // Without heroes the expected list would be empty in both cases, and the first would pass
        // although nothing was reported.
        ASSERT_FALSE(heroes.empty());
        EXPECT_EQ(analytics.actions, isTold ? heroes : std::vector<std::string>{});
        field().StartFellowshipStage();
    }
}

TEST_F(Arena, EachTabUploadsOnlyTheResultsOfItsOwnMode) {
    RunSeason(Type::Sky, QZHttpManager::ServerNow() - 24h);
    // Crosses both tabs with both kinds of fight. A result is sent when the open tab matches the
    // kind of stage, and must be left alone by the other tab.
    const struct {
        const char* tab;
        Stage::StageType stageType;
        Type entry;
        bool isUploaded;
    } cases[] = {
        {"LeagueTab", Stage::StageType::PvP, Type::Wendrel, true},
        {"LeagueTab", Stage::StageType::Sky, Type::Sky, false},
        {"SkyTab", Stage::StageType::Sky, Type::Sky, true},
        {"SkyTab", Stage::StageType::PvP, Type::Wendrel, false},
    };
    for (const auto& test : cases) {
        // The inner brackets are needed: two plain character arrays cannot be added, so the string
        // has to be formed first.
        SCOPED_TRACE(test.tab + (" " + EnumName(test.stageType)));
        OpenTab(test.tab);
        // The uploads of earlier cases are still in the list, so each case compares with the count
        // at its own start.
        const size_t uploads = SentTo("set_rank_v6.php").size();
        const auto stage = MakeSideStage(test.stageType);
        stage->playerRank = Entry(test.entry);
        field().StartStage(stage);
        KillAll(Creature::Side::Right);
        RunSeconds(1);
        const auto sent = SentTo("set_rank_v6.php");
        ASSERT_EQ(sent.size(), uploads + (test.isUploaded ? 1 : 0));
        if (test.isUploaded) {
            EXPECT_THAT(sent.back(), HasSubstr(R"("process":"win")"));
        }
        field().StartFellowshipStage();
    }
}

TEST_F(Arena, ASeasonToComeCountsItsHoursWithTheDays) {
    // 51 hours are 2 days and 3 hours, so a text that dropped the days would say 3. The extra 30
    // seconds keep the minutes at 10 while the page loads and the ticks run.
    RunSeason(Type::Wendrel, QZHttpManager::ServerNow() + 51h + 10min + 30s);
    Node& panel = OpenTab("LeagueTab");
    std::set<std::string> shown;
    // The text blinks, so four looks half a second apart are gathered in a set. The set removes
    // repeats and sorts the empty string first, which fixes the order expected below.
    for (int tick = 0; tick < 4; ++tick) {
        shown.insert(IsShown(panel, "timeText") ? TextOf("timeText", &panel) : "");
        RunSeconds(0.5);
    }
    EXPECT_THAT(shown, testing::ElementsAre("", "시즌을 준비중입니다. 51시간 10분 후 시작")) << "it blinks";
    EXPECT_EQ(TextOf("battleButtonText", &panel), "시즌종료");
}

}  // namespace
