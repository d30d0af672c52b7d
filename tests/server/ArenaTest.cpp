/*
 * Plays the arena through the game's own calls: enter a league, ask for offers, start a fight,
 * report its result. ArenaTest writes a small world of parties and rewards, restarts the server on
 * it and enters alice and bob in the Beginner league and in the tower, which is the league "Sky".
 * A league fight needs an opponent from the current offers, and a result needs a fight started
 * before it; the tower starts with no opponent named. Tests move the fixture's clock to get past a
 * day or a season.
 */
#include "platform/files/Files.h"
#include "server/ServerFixture.h"

namespace server {
namespace {

using std::chrono::days;
using std::chrono::hours;

/// Parties of powers 100 to 1000, and fewer names than computer players.
std::string World() {
    Json parties = Json::array();
    for (int power = 100; power <= 1000; power += 100) {
        // The level repeats the power, so a test can tell from an offer's heroes which party it
        // got: the party of 400 shows as level 400.
        const Json hero = {{"level", power}};
        parties.push_back({{"power", power},
                           {"offensivePoint", power},
                           {"defencePoint", power},
                           {"heroes", Json::array({hero}).dump()},
                           {"equips", "[]"}});
    }
    return Json({{"parties", parties}, {"names", {"Aldo", "Brina", "Cato"}}}).dump();
}

class ArenaTest : public ServerFixture {
protected:
    ArenaTest() {
        // Both files must be written before the Restart, which makes the server read them.
        WriteContent("world/parties.json", World());
        WriteContent("world/rankRewards.json",
                     R"({"Beginner": [{"rank": 1, "rankTo": 1, "rewardType1": "Diamond", "rewardValue1": 500},
                                      {"isRate": true, "rank": 0, "rankTo": 1, "rewardType1": "Gold", "rewardValue1": 9}]})");
        Restart();
        for (Client* client : {&alice, &bob}) {
            LogIn(*client);
            Enter(*client, "Beginner");
            Enter(*client, "Sky");
        }
    }

    // Asks the server as alice, so she must be logged in. This is a call like the others: after
    // the clock has moved, it can be the one that settles an ended season. Gives 0 for a league
    // that is not listed.
    int Season(const std::string& league = "Beginner") {
        const Json infos = Call(alice, "get_rankInfos_v4.php");
        for (const Json& season : infos["items"]["rankInfos"]) {
            if (season["type"] == league) return season["num"];
        }
        return 0;
    }

    // The rank travels as JSON text inside the JSON body, hence the dump. The default power of 500
    // sits in the middle of World's parties, so 0.8 and 1.2 of it are parties too.
    Json Enter(Client& client, const std::string& league, int power = 500) {
        const Json rank = {{"type", league},
                           {"num", Season(league)},
                           {"heroes", R"([{"level":1}])"},
                           {"offensivePoint", power},
                           {"defencePoint", power}};
        return Call(client, "set_rank_v6.php", {{"rank", rank.dump()}, {"process", "create"}});
    }

    Json Offers(Client& client, bool needRefresh = false, const std::string& league = "Beginner") {
        return Call(client, "find_pvp_rank_v7.php",
                    {{"type", league}, {"num", Season(league)}, {"needRefresh", needRefresh ? 1 : 0}});
    }

    // A season of 0 stands for the running one, which is looked up first; a test passes another
    // number, such as season - 1, to name an ended one. The number 0 itself therefore cannot be
    // sent from here.
    Json Start(Client& client, const std::string& league, const std::string& enemy, int season = 0) {
        return Call(client, "start_pvp.php",
                    {{"type", league}, {"num", season ? season : Season(league)}, {"curEnemyIds", enemy}});
    }

    // Asks without a refresh, so it gives the same opponent until a fight clears the offers. The
    // id is turned into text because curEnemyIds is sent as text.
    std::string FirstOffer(Client& client, const std::string& league = "Beginner") {
        return std::to_string(Offers(client, false, league)["items"]["enemyRanks"][0]["playerId"].get<int64_t>());
    }

    // Sends heroes of level 2 where Enter sent level 1, so a test can see that the party of the
    // result replaced the one entered.
    Json Result(Client& client, const std::string& league, bool isWin, int season = 0, double point = 0) {
        const Json rank = {{"type", league}, {"num", season ? season : Season(league)}, {"heroes", R"([{"level":2}])"}};
        return Call(client, "set_rank_v6.php",
                    {{"rank", rank.dump()}, {"process", isWin ? "win" : "lose"}, {"point", point}});
    }
};

TEST_F(ArenaTest, OffersAreThreeNearbyPartiesKeptUntilARefreshOrAFight) {
    const Json offers = Offers(alice)["items"]["enemyRanks"];
    ASSERT_EQ(offers.size(), 3);
    std::vector<std::string> heroes;
    for (const Json& offer : offers) {
        EXPECT_EQ(offer["__type"], "Datas.Rank, Game");
        EXPECT_FALSE(offer["userName"].get<std::string>().empty());
        heroes.push_back(offer["heroes"]);
    }
    // Against a power of 500: 0.8, 1.0 and 1.2 of it.
    EXPECT_THAT(heroes,
                testing::UnorderedElementsAre(R"([{"level":400}])", R"([{"level":500}])", R"([{"level":600}])"));
    EXPECT_EQ(Offers(alice)["items"]["enemyRanks"], offers);

    now = now.load() + std::chrono::seconds(1);
    // Whole rows are compared in order, so one other opponent among the three is enough.
    EXPECT_NE(Offers(alice, true)["items"]["enemyRanks"], offers);
}

TEST_F(ArenaTest, StartsAndResultsAreRefusedByTheServersOwnRules) {
    // Taken before the cases, so that each refusal has its one wrong thing and not a missing offer
    // as well.
    const std::string offered = FirstOffer(alice);
    const int season = Season();
    // The calls run here, from top to bottom, while the array is filled. Opponent 150002 is bob,
    // who is in the league but was not offered.
    const std::pair<const char*, Json> cases[] = {
        {"102 an ended season", Start(alice, "Beginner", offered, season - 1)},
        {"104 another league", Start(alice, "Master", offered)},
        {"104 an opponent not offered", Start(alice, "Beginner", "150002")},
        {"104 no party", Start(alice, "TwoTwo", offered, Season("TwoTwo"))},
        {"100 a result without a fight", Result(alice, "Beginner", true)},
        {"101 a result of an ended season", Result(alice, "Beginner", true, season - 1)},
    };
    // std::stoi reads the leading digits and stops at the space, so "102 an ended season" is both
    // the expected code 102 and the message of a failure.
    for (const auto& [what, reply] : cases) EXPECT_EQ(reply["errorCode"], std::stoi(what)) << what;

    Json settings = Json::parse(ReadWholeFile(options.contentFolder / "admin_settings.json").value());
    // The same opponent and season as before, so only the setting can be the reason for the
    // refusal.
    settings["pvpMaintenance"] = "true";
    WriteContent("admin_settings.json", settings.dump());
    Restart();
    EXPECT_EQ(Start(alice, "Beginner", offered)["errorCode"], 101);
}

TEST_F(ArenaTest, AResultClosesTheFightOnceAndOnlyTheCallersOwn) {
    const std::string offered = FirstOffer(alice);
    const Json start = Start(alice, "Beginner", offered)["items"];
    EXPECT_GT(start["rankOrder"], 0);
    EXPECT_EQ(start["stoneCount"], 10);
    EXPECT_EQ(Offers(alice)["items"]["enemyRanks"].size(), 3) << "a fight clears the offers";

    // Alice's fight is open at this moment; bob's report must neither find it nor close it.
    EXPECT_EQ(Result(bob, "Beginner", true)["errorCode"], 100) << "bob has no fight open";
    const Json won = Result(alice, "Beginner", true)["items"]["rank"];
    EXPECT_EQ(won["point"], 20);
    EXPECT_EQ(won["win"], 1);
    EXPECT_EQ(won["winStreak"], 1);
    EXPECT_EQ(won["heroes"], R"([{"level":2}])");
    // The second report says "lose", yet it is answered without an error and with the rank of the
    // win. A game that sends its result again after losing the reply thus changes nothing.
    const Json repeated = Result(alice, "Beginner", false);
    EXPECT_EQ(repeated["errorCode"], 0);
    EXPECT_EQ(repeated["items"]["rank"], won);

    Start(alice, "Beginner", FirstOffer(alice));
    const Json lost = Result(alice, "Beginner", false)["items"]["rank"];
    // 20 points from the win less 10 for the loss.
    EXPECT_EQ(lost["point"], 10);
    EXPECT_EQ(lost["winStreak"], 0);
    // A fight that the game left open is lost when the next one starts, and points never go below 0.
    Start(alice, "Beginner", FirstOffer(alice));
    Start(alice, "Beginner", FirstOffer(alice));
    // Up to here alice has 10 points and one loss. The second start closes the open fight as lost,
    // which leaves 0 points, and this result is the third loss, which stays at 0 instead of going
    // to -10.
    const Json left = Result(alice, "Beginner", false)["items"]["rank"];
    EXPECT_EQ(left["point"], 0);
    EXPECT_EQ(left["lose"], 3);
}

TEST_F(ArenaTest, TheThirdAndFifthWinsInARowPayDiamonds) {
    std::vector<int> diamonds;
    for (int fight = 0; fight < 5; ++fight) {
        // The start already names the diamonds, before the result is known: with two wins in a row
        // behind her, the third start says 30.
        diamonds.push_back(Start(alice, "Beginner", FirstOffer(alice))["items"]["diaCount"]);
        Result(alice, "Beginner", true);
    }
    EXPECT_EQ(diamonds, (std::vector<int>{0, 0, 30, 0, 50}));
}

TEST_F(ArenaTest, TheLeaguesAllowAHundredStartsInADay) {
    for (int fight = 0; fight < 100; ++fight) {
        ASSERT_EQ(Start(alice, "Beginner", FirstOffer(alice))["errorCode"], 0) << fight;
        // Wins and losses alternate, so no streak builds up over the hundred fights.
        Result(alice, "Beginner", fight % 2 == 0);
        now = now.load() + std::chrono::minutes(1);
    }
    EXPECT_EQ(Start(alice, "Beginner", FirstOffer(alice))["errorCode"], 110);
    EXPECT_EQ(Start(alice, "Sky", "")["errorCode"], 0) << "the tower has no such limit";
    // The hundred fights took 100 minutes. With 23 hours more, the first start lies 24 hours and
    // 40 minutes back, and the date has changed as well.
    now = now.load() + hours(23);
    EXPECT_EQ(Start(alice, "Beginner", FirstOffer(alice))["errorCode"], 0);
}

TEST_F(ArenaTest, TheTowerClimbsAFloorAWinAndARevivedFightCountsOnce) {
    Start(alice, "Sky", "");
    now = now.load() + std::chrono::seconds(30);
    // The claim is 5000 points after a fight of thirty seconds; 720 of them are counted.
    Json rank = Result(alice, "Sky", true, 0, 5000)["items"]["rank"];
    EXPECT_EQ(rank["floor"], 2);
    EXPECT_EQ(rank["point"], 300 + 2 * 60 + 300) << "the claimed points are held to what the time allows";

    Start(alice, "Sky", "");
    rank = Result(alice, "Sky", false)["items"]["rank"];
    EXPECT_EQ(rank["floor"], 2);
    // No new start comes before this win: it turns the lost fight into a won one. The floor rises
    // from 2 to 3 while battle stays at 2, one for each start.
    rank = Result(alice, "Sky", true, 0, 350)["items"]["rank"];
    EXPECT_EQ(rank["floor"], 3);
    EXPECT_EQ(rank["battle"], 2);
    EXPECT_EQ(Result(alice, "Sky", true, 0, 350)["items"]["rank"], rank) << "one revive a fight";
}

TEST_F(ArenaTest, ASeasonSettlesWhenItIsNextLookedAt) {
    const int season = Season();
    for (int fight = 0; fight < 3; ++fight) {
        Start(alice, "Beginner", FirstOffer(alice));
        Result(alice, "Beginner", true);
    }
    // Kept to compare with the same season's list after it has ended.
    const Json list = Call(alice, "get_ranklist_v3.php", {{"type", "Beginner"}, {"num", season}})["items"]["ranks"];
    ASSERT_EQ(list.size(), 100);
    // A season number that does not exist gives an empty list and not an error.
    EXPECT_EQ(Call(alice, "get_ranklist_v3.php", {{"type", "Beginner"}, {"num", 0}})["items"]["ranks"], Json::array());
    // The test takes the first place to be a computer player's, whose entry can be looked up like
    // a player's own. Player 1 below has none and is refused.
    const int64_t computer = list[0]["playerId"];
    EXPECT_EQ(Call(alice, "get_rank_v3.php",
                   {{"playerId", computer}, {"type", "Beginner"}, {"num", season}})["items"]["rank"]["playerId"],
              computer);
    EXPECT_EQ(Call(alice, "get_rank_v3.php", {{"playerId", 1}, {"type", "Beginner"}, {"num", season}})["errorCode"],
              101);

    now = now.load() + days(7);
    // The first call after the week has passed, so the season is settled during it. The one rank
    // left is alice's entry in the tower.
    const Json infos = Call(alice, "get_rankInfos_v4.php")["items"];
    EXPECT_EQ(Season(), season + 1);
    EXPECT_EQ(infos["ranks"].size(), 1) << "a new season of the league starts without entries; the tower's runs on";
    EXPECT_EQ(Call(alice, "get_ranklist_v3.php", {{"type", "Beginner"}, {"num", season}})["items"]["ranks"], list);
    // The new season needs a new entry. Its previousRanks is a text that holds a JSON array, so it
    // is parsed before it is counted.
    const Json entered = Enter(alice, "Beginner")["items"]["rank"];
    EXPECT_EQ(Json::parse(entered["previousRanks"].get<std::string>()).size(), 1);
    // Alice did not finish first, so she gets the 9 gold of the second reward row and not the 500
    // diamonds of the first.
    EXPECT_EQ(Sql("SELECT rewards FROM season_results WHERE player_id = 150001 AND league = 'Beginner'"),
              std::vector<std::string>{R"([{"type":"Gold","value":9}])"});
}

TEST_F(ArenaTest, TheBestShareOfTheMasterLeagueRisesToTheWendrelLeague) {
    Client carol{"carol-device"};
    LogIn(carol);
    Save(carol, Player({{"topClearStage", 600}}));
    // Her power of 5000 is far above the strongest party of 1000, so the offers in the loop must
    // come from parties nowhere near 0.8 to 1.2 of it.
    ASSERT_EQ(Enter(carol, "Master", 5000)["errorCode"], 0);
    for (int fight = 0; fight < 30; ++fight) {
        Start(carol, "Master", FirstOffer(carol, "Master"));
        Result(carol, "Master", true);
    }
    now = now.load() + days(7);
    // The league is read after the season has ended, since the rise follows from the final
    // ranking. Alice never entered Master and stays where she was.
    EXPECT_EQ(Call(carol, "get_rankInfos_v4.php")["items"]["myPvpType"], "Wendrel");
    EXPECT_EQ(Call(alice, "get_rankInfos_v4.php")["items"]["myPvpType"], "Beginner");
}

TEST_F(ArenaTest, ComputerPlayersHoldTheirNamesAndTheSameSeedGivesTheSameArena) {
    // The world has the name "Brina", so the comparison of names ignores case.
    EXPECT_EQ(Call(alice, "set_player_name.php", {{"userName", "brina"}})["errorCode"], 100);
    EXPECT_EQ(Call(alice, "set_player_name.php", {{"userName", "Brina999"}})["errorCode"], 0);
    // Sorted by the joined text and without ids, so the comparison does not depend on the order in
    // which rows were made.
    const auto before = Sql("SELECT name || point FROM entries JOIN player_names USING (player_id) ORDER BY 1");
    Sql("DELETE FROM entries");
    Sql("DELETE FROM computer_players");
    // Computer players have ids below 150000, so the names of alice and bob remain. The server is
    // not restarted and has to fill the emptied arena again while it runs.
    Sql("DELETE FROM player_names WHERE player_id < 150000");
    // The same four entries in the same order as in the constructor, so that anything drawn from
    // the seed is drawn in the same order.
    Enter(alice, "Beginner");
    Enter(alice, "Sky");
    Enter(bob, "Beginner");
    Enter(bob, "Sky");
    EXPECT_EQ(Sql("SELECT name || point FROM entries JOIN player_names USING (player_id) ORDER BY 1"), before);
}

// Runs on ServerFixture itself, without the parties that ArenaTest writes, so alice is alone in
// the league.
TEST_F(ServerFixture, AnArenaWithoutComputerPlayersOffersNoOneToAPlayerAlone) {
    LogIn(alice);
    // Takes the Beginner league by its place, third in the list; another order of leagues would
    // pair the wrong season with the type below.
    const int season = Call(alice, "get_rankInfos_v4.php")["items"]["rankInfos"][2]["num"];
    const Json rank = {{"type", "Beginner"}, {"num", season}, {"heroes", R"([{"level":1}])"}};
    Call(alice, "set_rank_v6.php", {{"rank", rank.dump()}, {"process", "create"}});
    EXPECT_EQ(Call(alice, "find_pvp_rank_v7.php", {{"type", "Beginner"}, {"num", season}})["errorCode"], 103);
}

}  // namespace
}  // namespace server
