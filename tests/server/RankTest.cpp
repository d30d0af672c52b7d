/*
 * Checks the leagues' seasons and a player's entry in one of them. Infos reads the seasons
 * together with the player's own entries, and Create enters a league, so a test enters, reads back
 * and then moves the clock past the season's end.
 */
#include "server/ServerFixture.h"

namespace server {
namespace {

class RankTest : public ServerFixture {
protected:
    RankTest() { LogIn(alice); }

    Json Infos() { return Call(alice, "get_rankInfos_v4.php")["items"]; }

    Json Create(const std::string& league, int season) {
        // The player id and the points are false on purpose: the reply must carry 150001 and 0
        // instead, and only the heroes as they were sent.
        const Json rank = {{"type", league}, {"num", season}, {"playerId", 1}, {"point", 999}, {"heroes", "[{}]"}};
        return Call(alice, "set_rank_v6.php", {{"rank", rank.dump()}, {"process", "create"}, {"point", 999}});
    }
};

TEST_F(RankTest, EveryLeagueHasARunningSeason) {
    const Json seasons = Infos()["rankInfos"];
    ASSERT_EQ(seasons.size(), 6);
    for (const Json& season : seasons) {
        EXPECT_EQ(season["__type"], "Datas.RankInfo, Game");
        EXPECT_GT(season["heroMax"], 0);
        // Times written this way sort as text just as they do as times. A season includes its
        // start but not its end.
        EXPECT_TRUE(season["startTime"] <= ToText(now) && ToText(now) < season["endTime"]) << season;
    }
    EXPECT_EQ(seasons[0]["startTime"], "2024-03-04T00:00:00Z");
}

TEST_F(RankTest, AnEntryTakesOnlyItsLineUpFromThePlayerAndLastsOneSeason) {
    const int season = Infos()["rankInfos"][0]["num"];
    EXPECT_EQ(Create("Master", season)["errorCode"], 100);
    EXPECT_EQ(Create("Beginner", season + 1)["errorCode"], 100);
    Create("Beginner", season);
    // Entering a second time must succeed and leave one entry, as the list of ranks shows below.
    const Json rank = Create("Beginner", season)["items"]["rank"];
    EXPECT_EQ(rank["__type"], "Datas.Rank, Game");
    EXPECT_EQ(rank["playerId"], 150001);
    EXPECT_EQ(rank["point"], 0);
    EXPECT_EQ(rank["heroes"], "[{}]");

    Save(alice, Player({{"topClearStage", 500}}));
    EXPECT_EQ(Infos()["ranks"], Json::array({rank}));
    EXPECT_EQ(Infos()["myPvpType"], "Beginner");

    // Midnight of the Monday after 4 March is the first moment of the next season, so the old
    // entry is no longer listed.
    now = std::chrono::sys_days(std::chrono::year(2024) / 3 / 11);
    EXPECT_EQ(Infos()["ranks"], Json::array());
    EXPECT_EQ(Infos()["myPvpType"], "Master");
}

}  // namespace
}  // namespace server
