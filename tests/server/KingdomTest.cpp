/*
 * Drives the kingdom endpoints of a running server as Alice and Bob would, and checks both the
 * JSON replies and the rows behind them. The constructor starts the server on a table of three
 * tile types and saves both players far into the game. A test then puts a player into a guild,
 * since the kingdom answers members only, and asks through Reply. Time stands still unless a test
 * moves the shared clock, and some tests change rows by SQL to set up a case.
 */
#include "server/ServerFixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int kSize = 30;

class KingdomTest : public ServerFixture {
protected:
    // The table is written before Restart, so that the server which the tests talk to starts with
    // it. Saving comes after LogIn, which gives the client the login that a save is sent under.
    KingdomTest() {
        WriteContent("tables/kdTileBases.json", R"([{"type": "Water", "id": 1}, {"type": "Plains", "id": 21,
            "food": 3, "artifact": 1, "moveTime": 60, "fatigue": 2}, {"type": "Lava", "id": 51, "moveTime": 120}])");
        Restart();
        for (auto [client, name] : {std::pair{&alice, "Alice"}, {&bob, "Bob"}}) {
            LogIn(*client);
            Save(*client, Player({{"topClearStage", 1500}, {"userName", name}}));
        }
    }

    // Season 0 asks for the running season, so a test needs no season number until it wants a
    // particular one.
    Json Reply(Client& client, const std::string& endpoint, const Json& body = {{"season", 0}}) {
        return Call(client, "kingdom/" + endpoint + ".php", body);
    }
    /// Alice joins the first computer guild, which takes everybody at once.
    int64_t JoinDawnbreak(Client& client) {
        Call(client, "guild/get_guild_info.php");
        // The guild's row must exist by now: at(0) throws on an empty result.
        const int64_t guildId = std::stoll(Sql("SELECT id FROM guilds WHERE name = 'Dawnbreak'").at(0));
        // "M" is a member at once, while "W" would be a request that still waits.
        EXPECT_EQ(Call(client, "guild/join_guild_request.php", {{"guildId", guildId}})["items"]["status"], "M");
        return guildId;
    }
    // Gives x and y as one value, so that two places are compared in a single check.
    static std::pair<int, int> CellOf(const Json& object) { return {object["x"], object["y"]}; }
};

TEST_F(KingdomTest, OnlyMembersSeeTheKingdom) {
    for (const char* endpoint : {"get_map", "get_datas", "get_kingdom_rank_list"}) {
        EXPECT_EQ(Reply(alice, endpoint)["errorCode"], 200) << endpoint;
    }
    Call(alice, "guild/get_guild_info.php");
    const int64_t guildId = std::stoll(Sql("SELECT id FROM guilds WHERE name = 'HollowOak'").at(0));
    EXPECT_EQ(Call(alice, "guild/join_guild_request.php", {{"guildId", guildId}})["items"]["status"], "W");
    EXPECT_EQ(Reply(alice, "get_map")["errorCode"], 200) << "who waits to join is no member yet";

    // This guild takes its requests at the next look at guilds.
    Call(alice, "guild/get_guild_info.php");
    EXPECT_EQ(Reply(alice, "get_map")["errorCode"], 0);
    // The reply's code tells the cases apart: 200 for a player without a guild, 400 for a season
    // that is out of range or, as on the next line, sent as text instead of a number.
    EXPECT_EQ(Reply(alice, "get_map", {{"season", 1000}})["errorCode"], 400) << "no season of the future";
    EXPECT_EQ(Reply(alice, "get_map", {{"season", "1"}})["errorCode"], 400);
}

TEST_F(KingdomTest, TheSeasonsMapIsTheKingdomLeaguesAndMadeOnce) {
    JoinDawnbreak(alice);
    const Json items = Reply(alice, "get_map")["items"];
    EXPECT_EQ(items["rankInfo"]["type"], "Kingdom");
    // Four weeks from a Monday: 2024-03-06 lies in the season of 2024-02-19.
    EXPECT_EQ(items["rankInfo"]["startTime"], "2024-02-19T00:00:00Z");
    // Ten days are left of February in the leap year 2024 and 18 follow in March, which makes the
    // 28 days.
    EXPECT_EQ(items["rankInfo"]["endTime"], "2024-03-18T00:00:00Z");
    const int season = items["rankInfo"]["num"];
    // The sizes are asserted, not just expected, because indexing a const Json array past its end
    // is undefined.
    ASSERT_EQ(items["map"].size(), kSize);
    ASSERT_EQ(items["high"].size(), kSize);
    for (int x = 0; x < kSize; ++x) {
        ASSERT_EQ(items["map"][x].size(), kSize);
        // Tile 1 is the table's Water. Comparing the two conditions checks both directions: water
        // has height 0, and nothing else has.
        for (int y = 0; y < kSize; ++y) EXPECT_EQ(items["high"][x][y] == 0, items["map"][x][y] == 1);
    }

    JoinDawnbreak(bob);
    EXPECT_EQ(Reply(bob, "get_map", {{"season", season}})["items"]["map"], items["map"]);
    // The season before has a map of its own. Three requests for two seasons therefore leave two
    // rows, which the count below confirms.
    EXPECT_NE(Reply(bob, "get_map", {{"season", season - 1}})["items"]["map"], items["map"]);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM kingdom_maps").at(0), "2");
}

TEST_F(KingdomTest, AMemberGetsAUnitAtItsCastleAndSeesOnlyWhatItMay) {
    const int64_t guildId = JoinDawnbreak(alice);
    const Json items = Reply(alice, "get_datas")["items"];
    EXPECT_EQ(items["guild"]["id"], guildId);

    // Points into items, which must stay alive and unchanged as long as the pointer is used.
    const Json* castle = nullptr;
    int castles = 0;
    for (const Json& structure : items["structures"]) {
        if (structure["type"] != "Castle") continue;
        ++castles;
        if (structure["guildId"] == guildId) castle = &structure;
    }
    EXPECT_EQ(castles, std::stoi(Sql("SELECT COUNT(*) FROM guilds WHERE behaviour != ''").at(0)))
        << "each computer guild holds one";
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ((*castle)["__type"], "Datas.KdStructure, Game");

    const Json* mine = nullptr;
    for (const Json& unit : items["users"]) {
        if (unit["name"] == "Alice") mine = &unit;
        // The distance is counted in steps along x and y: from a castle at (10, 10) a unit at (12,
        // 11) is 3 away and may be seen, one at (12, 12) is 4 away and may not.
        const bool isNear =
            std::abs(int(unit["x"]) - int((*castle)["x"])) + std::abs(int(unit["y"]) - int((*castle)["y"])) <= 3;
        // This checks that nothing too far away is shown. It does not check that every near unit
        // is listed.
        EXPECT_TRUE(unit["guildId"] == guildId || isNear) << unit.dump();
    }
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(CellOf(*mine), CellOf(*castle));
    EXPECT_EQ((*mine)["status"], "Idle");
    EXPECT_FALSE(items["resources"].empty());
    // Player ids are the account's id plus 150000, so 150001 is Alice, who logged in first.
    // Looking again must find her unit and not make a second one.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM kingdom_units WHERE player_id = 150001").at(0), "1");
    Reply(alice, "get_datas");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM kingdom_units WHERE player_id = 150001").at(0), "1");
}

TEST_F(KingdomTest, TheComputersUnitsWalkAndTheirCastlesGatherWhileNobodyLooks) {
    JoinDawnbreak(alice);
    Reply(alice, "get_datas");
    // Ordering by id keeps each unit at the same index, so the lists before and after differ only
    // if some unit has moved or changed its status.
    const auto cells = [&] { return Sql("SELECT x || ',' || y || status FROM kingdom_units ORDER BY id"); };
    const auto before = cells();
    const auto artifacts = Sql("SELECT SUM(artifact) FROM guilds").at(0);
    // The clock jumps two hours with no request in between. The next get_datas must show what
    // happened meanwhile.
    now = now.load() + 2h;
    Reply(alice, "get_datas");
    EXPECT_NE(cells(), before);
    EXPECT_NE(Sql("SELECT SUM(artifact) FROM guilds").at(0), artifacts);
    // A unit that is under way must still have steps left, otherwise it would stay in "Move"
    // without going anywhere.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM kingdom_units WHERE status = 'Move' AND paths = ''").at(0), "0");
    // Nobody leaves the land.
    for (const std::string& cell : Sql("SELECT x || ',' || y FROM kingdom_units")) {
        // stoi stops at the comma, so "12,7" gives 12 here and the rest behind the comma gives 7.
        const int x = std::stoi(cell);
        const int y = std::stoi(cell.substr(cell.find(',') + 1));
        const Json high = Json::parse(Sql("SELECT high FROM kingdom_maps").at(0));
        EXPECT_GT(high[x][y], 0) << cell;
    }
}

TEST_F(KingdomTest, GuildsAreRankedByTheirArtifacts) {
    const int64_t guildId = JoinDawnbreak(alice);
    Sql("UPDATE guilds SET artifact = 5 WHERE id != " + std::to_string(guildId));
    Sql("UPDATE guilds SET artifact = 3 WHERE id = " + std::to_string(guildId));
    // This must follow the update of all the other guilds, which would set IronVow back to 5.
    Sql("UPDATE guilds SET artifact = 9 WHERE name = 'IronVow'");
    // The guildId sent is not Alice's guild, and the rank in the reply must still be that of her
    // own.
    const Json items = Reply(alice, "get_kingdom_rank_list", {{"season", 0}, {"guildId", 12345}})["items"];
    EXPECT_EQ(items["guilds"][0]["name"], "IronVow");
    const size_t guilds = std::stoul(Sql("SELECT COUNT(*) FROM guilds").at(0));
    EXPECT_EQ(items["guilds"].size(), guilds);
    // Ranks count from 1, so the last guild's rank equals the number of guilds.
    EXPECT_EQ(items["myGuildRank"], guilds) << "behind all the others, whose artifacts are more";
}

}  // namespace
}  // namespace server
