#include <cmath>

#include "server/ServerFixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr int kSize = 30;

/// A member of a computer guild with a castle, and another guild's member to meet on the map.
class KingdomPlayTest : public ServerFixture {
protected:
    KingdomPlayTest() {
        // Every land but lava is one plain tile; lava is slow, tiring and gives no rest.
        Json tiles = Json::array({{{"type", "Water"}, {"id", 1}}});
        for (const auto& [type, id] :
             {std::pair{"Snow", 11}, {"Plains", 21}, {"Grass", 31}, {"Desert", 41}, {"Stone", 61}}) {
            tiles.push_back({{"type", type},
                             {"id", id},
                             {"food", 3},
                             {"artifact", 1},
                             {"moveTime", 60},
                             {"restTime", 300},
                             {"fatigue", 2}});
        }
        tiles.push_back({{"type", "Lava"}, {"id", 51}, {"artifact", 4}, {"moveTime", 120}, {"fatigue", 10}});
        WriteContent("tables/kdTileBases.json", tiles.dump());
        WriteContent("tables/kdStructureBases.json", R"([
            {"type": "Territory", "workTime": 3600, "buildTime": 600, "buildPrice": 20, "priceType": "Food",
             "buildMax": 3},
            {"type": "Castle", "workTime": 3600, "buildTime": 3600, "buildPrice": 3000, "priceType": "Coin",
             "workMax": 10, "buildMax": 10},
            {"type": "Farm", "workTime": 1800, "buildTime": 1200, "buildPrice": 800, "priceType": "Coin",
             "workMax": 3, "buildMax": 3},
            {"type": "Mine", "workTime": 1800, "buildTime": 1200, "buildPrice": 1000, "priceType": "Coin",
             "workMax": 3, "buildMax": 3},
            {"type": "WatchT", "workTime": 3600, "buildTime": 900, "buildPrice": 300, "priceType": "Food",
             "buildMax": 2}])");
        WriteContent("world/rankRewards.json", R"({"Kingdom": [
            {"rank": 1, "rankTo": 1, "rewardType1": "ReturnBonus", "rewardValue1": 3, "rewardType2": "Diamond",
             "rewardValue2": 500},
            {"isRate": true, "rank": 0, "rankTo": 1, "rewardType1": "ReturnBonus", "rewardValue1": 1}]})");
        Restart();
        for (auto [client, name] : {std::pair{&alice, "Alice"}, {&bob, "Bob"}}) {
            LogIn(*client);
            Save(*client, Player({{"topClearStage", 1500}, {"userName", name}}));
        }
    }

    void JoinBoth() {
        Call(alice, "guild/get_guild_info.php");
        dawnbreak = std::stoll(Sql("SELECT id FROM guilds WHERE name = 'Dawnbreak'").at(0));
        Call(alice, "guild/join_guild_request.php", {{"guildId", dawnbreak}});
        const int64_t hollowOak = std::stoll(Sql("SELECT id FROM guilds WHERE name = 'HollowOak'").at(0));
        Call(bob, "guild/join_guild_request.php", {{"guildId", hollowOak}});
        Call(bob, "guild/get_guild_info.php");
        Call(alice, "kingdom/get_datas.php", {{"season", 0}});
        Call(bob, "kingdom/get_datas.php", {{"season", 0}});
        season = std::stoi(Sql("SELECT season FROM kingdom_units LIMIT 1").at(0));
        castle = Cell(Sql(CastleQuery(dawnbreak)).at(0));
    }

    static std::string CastleQuery(int64_t guildId) {
        return "SELECT x || ',' || y FROM kingdom_structures WHERE type = 'Castle' AND guild_id = " +
               std::to_string(guildId);
    }
    static std::pair<int, int> Cell(const std::string& text) {
        return {std::stoi(text), std::stoi(text.substr(text.find(',') + 1))};
    }
    std::string Unit(int64_t playerId, const std::string& columns) {
        return Sql("SELECT " + columns + " FROM kingdom_units WHERE player_id = " + std::to_string(playerId)).at(0);
    }
    void SetUnit(int64_t playerId, const std::string& assignments) {
        Sql("UPDATE kingdom_units SET " + assignments + " WHERE player_id = " + std::to_string(playerId));
    }
    void GiveParty(int64_t playerId) {
        Sql("INSERT INTO entries (player_id, league, season, line_up, saved_at) VALUES (" + std::to_string(playerId) +
            ", 'Kingdom', " + std::to_string(season) +
            R"(, '{"heroes": "[{\"id\": 1}]", "equips": "[]", "offensivePoint": 100, "defencePoint": 90}', ''))");
    }
    /// A digit of a path from the cell to a land neighbour, and that neighbour.
    std::pair<char, std::pair<int, int>> LandStep(std::pair<int, int> from, bool isDiagonal) {
        static constexpr int kSteps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
        const Json high = Json::parse(Sql("SELECT high FROM kingdom_maps").at(0));
        for (int digit = isDiagonal ? 1 : 0; digit < 8; digit += 2) {
            const int x = from.first + kSteps[digit][0];
            const int y = from.second + kSteps[digit][1];
            if (x >= 0 && y >= 0 && x < kSize && y < kSize && high[x][y] > 0) return {char('1' + digit), {x, y}};
        }
        ADD_FAILURE() << "no land around";
        return {};
    }
    int TileAt(std::pair<int, int> cell) {
        return Json::parse(Sql("SELECT map FROM kingdom_maps").at(0))[cell.first][cell.second];
    }
    Json Act(Client& client, const std::string& endpoint, Json body) {
        body["season"] = season;
        return Call(client, "kingdom/" + endpoint + ".php", body);
    }
    Json AtCell(std::pair<int, int> cell, Json body) {
        body["actionX"] = cell.first;
        body["actionY"] = cell.second;
        return body;
    }
    void Wait(std::chrono::seconds seconds) {
        now = now.load() + seconds;
        Call(alice, "kingdom/get_datas.php", {{"season", 0}});
    }

    static constexpr int64_t kAlice = 150001;
    static constexpr int64_t kBob = 150002;
    int64_t dawnbreak = 0;
    int season = 0;
    std::pair<int, int> castle;
};

TEST_F(KingdomPlayTest, OnlyMembersActAndOnlyForThemselves) {
    for (const char* endpoint : {"set_structure_action", "set_user_action", "set_item_action", "set_attack_action"}) {
        EXPECT_EQ(Call(alice, std::string("kingdom/") + endpoint + ".php", {{"season", 0}})["errorCode"], 200)
            << endpoint;
    }
    JoinBoth();
    Client mallory{"mallory"};
    EXPECT_EQ(Act(mallory, "set_user_action", AtCell(castle, {{"action", "Rest"}, {"paths", ""}}))["errorCode"], 4);
    // Bob's body names Alice's cell: it is still Bob's unit that would move, and it does not stand there.
    const auto [digit, next] = LandStep(castle, false);
    EXPECT_EQ(Act(bob, "set_user_action",
                  AtCell(castle, {{"action", "Move"}, {"paths", std::string(1, digit)}}))["errorCode"],
              101);
    EXPECT_EQ(Unit(kAlice, "status"), "Idle");
}

TEST_F(KingdomPlayTest, ActionsAreRefusedByTheRules) {
    JoinBoth();
    const auto [digit, next] = LandStep(castle, false);
    const std::string path(1, digit);
    struct Case {
        const char* what;
        const char* endpoint;
        Json body;
        std::string unit;
        int code;
    };
    const Case cases[] = {
        {"a move from another cell", "set_user_action", AtCell(next, {{"action", "Move"}, {"paths", path}}), "", 101},
        {"a move off the map", "set_user_action",
         AtCell(castle, {{"action", "Move"}, {"paths", "1111111111111111111111111111111"}}), "", 101},
        {"a path of other letters", "set_user_action", AtCell(castle, {{"action", "Move"}, {"paths", "9"}}), "", 101},
        {"a move worn out", "set_user_action", AtCell(castle, {{"action", "Move"}, {"paths", path}}), "fatigue = 100",
         102},
        {"a move while fighting", "set_user_action", AtCell(castle, {{"action", "Move"}, {"paths", path}}),
         "status = 'Attack'", 102},
        {"a move while moving", "set_user_action", AtCell(castle, {{"action", "Move"}, {"paths", path}}),
         "status = 'Move', paths = '" + path + "', goal = 99999999999", 101},
        {"a rest while resting", "set_user_action", AtCell(castle, {{"action", "Rest"}, {"paths", ""}}),
         "status = 'Rest', goal = 99999999999", 101},
        {"a loot without a resource", "set_user_action", AtCell(castle, {{"action", "Loot"}, {"paths", ""}}), "", 101},
        {"a dance", "set_user_action", AtCell(castle, {{"action", "Dance"}, {"paths", ""}}), "", 400},
        {"a potion without fatigue", "set_item_action", AtCell(castle, {{"action", "Stamina"}, {"value", 20}}), "",
         102},
        {"a potion stronger than any", "set_item_action", AtCell(castle, {{"action", "Stamina"}, {"value", 1000}}),
         "fatigue = 50", 400},
        {"a sixth sprint", "set_item_action", AtCell(castle, {{"action", "Sprint"}, {"value", 0}}), "sprint = 5", 102},
        {"the portal in the castle", "set_item_action", AtCell(castle, {{"action", "CastlePortal"}, {"value", 0}}), "",
         102},
        {"a potion while respawning", "set_item_action", AtCell(castle, {{"action", "Stamina"}, {"value", 20}}),
         "status = 'Respawn', fatigue = 50", 102},
        {"an attack without a target", "set_attack_action", {{"action", "Attack"}, {"targetId", 0}}, "", 101},
        {"a win without a fight", "set_attack_action", {{"action", "Win"}, {"targetId", 0}}, "", 101},
        {"a castle beside a castle", "set_structure_action",
         AtCell(castle, {{"action", "RequestConfirm"}, {"targetId", 0}, {"targetType", "Castle"}}), "", 102},
        {"a farm on the castle", "set_structure_action",
         AtCell(castle, {{"action", "RequestConfirm"}, {"targetId", 0}, {"targetType", "Farm"}}), "", 102},
        {"a structure that is not there", "set_structure_action",
         AtCell(castle, {{"action", "Work"}, {"targetId", 99999}, {"targetType", "Farm"}}), "", 101},
        {"an unknown type", "set_structure_action",
         AtCell(castle, {{"action", "RequestConfirm"}, {"targetId", 0}, {"targetType", "Tower"}}), "", 400},
        {"the castle torn down by a member", "set_structure_action",
         AtCell(castle,
                {{"action", "Destory"},
                 {"targetId", std::stoll(Sql("SELECT id FROM kingdom_structures WHERE type = 'Castle' AND guild_id = " +
                                             std::to_string(dawnbreak))
                                             .at(0))},
                 {"targetType", "Castle"}}),
         "", 120},
        {"an action of a past season", "set_user_action",
         AtCell(castle, {{"action", "Rest"}, {"paths", ""}, {"season", 1}}), "", 101},
    };
    const std::string before = Unit(kAlice, "status || x || y || fatigue || sprint");
    for (const Case& test : cases) {
        SetUnit(kAlice, "status = 'Idle', paths = '', goal = 0, fatigue = 0, sprint = 0");
        if (!test.unit.empty()) SetUnit(kAlice, test.unit);
        Json body = test.body;
        const bool isPast = body.contains("season");
        if (isPast) body.erase("season");
        body["season"] = isPast ? season - 1 : season;
        EXPECT_EQ(Call(alice, std::string("kingdom/") + test.endpoint + ".php", body)["errorCode"], test.code)
            << test.what;
    }
    SetUnit(kAlice, "status = 'Idle', paths = '', goal = 0, fatigue = 0, sprint = 0");
    EXPECT_EQ(Unit(kAlice, "status || x || y || fatigue || sprint"), before) << "a refusal changes nothing";
}

TEST_F(KingdomPlayTest, AMoveTakesItsStepsTimeTiresAndASprintHalvesIt) {
    JoinBoth();
    const auto [straight, side] = LandStep(castle, false);
    const auto [diagonal, corner] = LandStep(side, true);
    const auto moveTime = [&](std::pair<int, int> cell) { return TileAt(cell) == 51 ? 120 : 60; };
    const int seconds = moveTime(side) + static_cast<int>(std::floor(std::sqrt(2.0) * moveTime(corner)));
    const std::string path = {straight, diagonal};
    ASSERT_EQ(Act(alice, "set_user_action", AtCell(castle, {{"action", "Move"}, {"paths", path}}))["errorCode"], 0);
    EXPECT_EQ(Unit(kAlice, "status || paths || (goal - start)"), "Move" + path + std::to_string(seconds));

    Wait(std::chrono::seconds(seconds));
    const auto fatigue = [&](std::pair<int, int> cell) { return TileAt(cell) == 51 ? 10 : 2; };
    EXPECT_EQ(Unit(kAlice, "status || ',' || x || ',' || y || ',' || CAST(fatigue AS INTEGER)"),
              "Idle," + std::to_string(corner.first) + "," + std::to_string(corner.second) + "," +
                  std::to_string(fatigue(side) + fatigue(corner)));

    // A sprint of one step halves the first step only.
    ASSERT_EQ(Act(alice, "set_item_action", AtCell(corner, {{"action", "Sprint"}, {"value", 0}}))["errorCode"], 0);
    const auto [back, cell] = LandStep(corner, false);
    const auto [again, last] = LandStep(cell, false);
    ASSERT_EQ(Act(alice, "set_user_action",
                  AtCell(corner, {{"action", "Move"}, {"paths", std::string{back, again}}}))["errorCode"],
              0);
    EXPECT_EQ(Unit(kAlice, "(goal - start) || ',' || sprint"),
              std::to_string(moveTime(cell) / 2 + moveTime(last)) + ",0");
}

TEST_F(KingdomPlayTest, ItemsRestoreSprintAndCarryHome) {
    JoinBoth();
    SetUnit(kAlice, "fatigue = 90");
    ASSERT_EQ(Act(alice, "set_item_action", AtCell(castle, {{"action", "Stamina"}, {"value", 20}}))["errorCode"], 0);
    EXPECT_EQ(Unit(kAlice, "fatigue"), "70.0");
    ASSERT_EQ(Act(alice, "set_item_action", AtCell(castle, {{"action", "Stamina"}, {"value", 100}}))["errorCode"], 0);
    EXPECT_EQ(Unit(kAlice, "fatigue"), "0.0") << "never below nothing";

    // Far from the castle and from everybody, the portal takes the unit home.
    Sql("DELETE FROM kingdom_units WHERE player_id NOT IN (150001)");
    Sql("DELETE FROM kingdom_structures WHERE type = 'WatchT'");
    const std::string far =
        Sql("SELECT x || ',' || y FROM kingdom_structures WHERE guild_id = " + std::to_string(dawnbreak) +
            " AND type = 'Territory' AND NOT (x = " + std::to_string(castle.first) +
            " AND y = " + std::to_string(castle.second) + ") LIMIT 1")
            .at(0);
    SetUnit(kAlice, "x = " + std::to_string(Cell(far).first) + ", y = " + std::to_string(Cell(far).second));
    ASSERT_EQ(Act(alice, "set_item_action", AtCell(Cell(far), {{"action", "CastlePortal"}, {"value", 0}}))["errorCode"],
              0);
    EXPECT_EQ(Unit(kAlice, "x || ',' || y"), std::to_string(castle.first) + "," + std::to_string(castle.second));
    SetUnit(kAlice, "x = " + std::to_string(Cell(far).first) + ", y = " + std::to_string(Cell(far).second) +
                        ", chaotic = 99999999999");
    EXPECT_EQ(Act(alice, "set_item_action", AtCell(Cell(far), {{"action", "CastlePortal"}, {"value", 0}}))["errorCode"],
              102)
        << "a chaotic unit is seen";
}

TEST_F(KingdomPlayTest, ALootIsCarriedHomeAndWaitsForItsCooldown) {
    JoinBoth();
    Sql("DELETE FROM kingdom_resources");
    Sql("DELETE FROM kingdom_structures WHERE guild_id != " + std::to_string(dawnbreak));
    const auto [digit, side] = LandStep(castle, false);
    Sql("INSERT INTO kingdom_resources (season, type, x, y, bonus, remain, total) VALUES (" + std::to_string(season) +
        ", 'Oasis', " + std::to_string(side.first + 0) + ", " + std::to_string(side.second) + ", 5, 200, 200)");
    Sql("DELETE FROM kingdom_structures WHERE x = " + std::to_string(side.first) +
        " AND y = " + std::to_string(side.second));
    SetUnit(kAlice, "x = " + std::to_string(side.first) + ", y = " + std::to_string(side.second));
    const Json loot = AtCell(side, {{"action", "Loot"}, {"paths", ""}});
    EXPECT_EQ(Act(alice, "set_user_action", loot)["errorCode"], 102) << "without a party";
    GiveParty(kAlice);
    ASSERT_EQ(Act(alice, "set_user_action", loot)["errorCode"], 0);
    const int carried = std::stoi(Unit(kAlice, "food"));
    EXPECT_GE(carried, 10);
    EXPECT_LE(carried, 30);
    EXPECT_EQ(std::stoi(Sql("SELECT remain FROM kingdom_resources").at(0)), 200 - carried);
    EXPECT_EQ(Sql("SELECT log || ':' || code || ':' || info FROM kingdom_logs WHERE log = 'Loot'").at(0),
              "Loot:Attack:Alice>Food>" + std::to_string(carried));
    EXPECT_EQ(Act(alice, "set_user_action", loot)["errorCode"], 101) << "cooling down";

    const double food = std::stod(Sql("SELECT food FROM guilds WHERE id = " + std::to_string(dawnbreak)).at(0));
    SetUnit(kAlice, "x = " + std::to_string(castle.first) + ", y = " + std::to_string(castle.second));
    Sql("INSERT INTO kingdom_structures (season, guild_id, type, status, x, y) VALUES (" + std::to_string(season) +
        ", " + std::to_string(dawnbreak) + ", 'Territory', 'Idle', " + std::to_string(castle.first) + ", " +
        std::to_string(castle.second) + ")");
    Call(alice, "kingdom/get_datas.php", {{"season", 0}});
    EXPECT_EQ(Unit(kAlice, "food"), "0");
    EXPECT_GE(std::stod(Sql("SELECT food FROM guilds WHERE id = " + std::to_string(dawnbreak)).at(0)), food + carried);
}

TEST_F(KingdomPlayTest, TheServerOpensTheFightAndReadsOnlyItsResult) {
    JoinBoth();
    SetUnit(kBob, "x = " + std::to_string(castle.first) + ", y = " + std::to_string(castle.second));
    const int64_t bobsUnit = std::stoll(Unit(kBob, "id"));
    const Json attack = {{"action", "Attack"}, {"targetId", bobsUnit}, {"myBonus", 9}, {"enemyBonus", -9}};
    EXPECT_EQ(Act(alice, "set_attack_action", attack)["errorCode"], 102) << "without a party";
    GiveParty(kAlice);
    SetUnit(kAlice, "fatigue = 57.9");
    const Json items = Act(alice, "set_attack_action", attack)["items"];
    EXPECT_EQ(items["limitTime"], 180);
    EXPECT_EQ(items["enemyRank"]["heroes"], "[]");
    // On a running castle of its guild and the territory under it: 0.5 + 0.3 - 0.57; Bob on a foreign castle: 0.
    EXPECT_NEAR(items["myRank"]["battleBonus"].get<double>(), 0.23, 1e-5);
    EXPECT_NEAR(items["enemyRank"]["battleBonus"].get<double>(), 0, 1e-5);
    EXPECT_EQ(Unit(kAlice, "status || (target_id = " + std::to_string(bobsUnit) + ") || (chaotic > 0)"), "Attack11");
    EXPECT_EQ(Unit(kBob, "status || (attacker > 0)"), "Idle1") << "the defender only marked";
    EXPECT_EQ(Act(bob, "set_user_action", AtCell(castle, {{"action", "Rest"}, {"paths", ""}}))["errorCode"], 0)
        << "the defender is not fighting";

    ASSERT_EQ(Act(alice, "set_attack_action", {{"action", "Win"}, {"targetId", 0}})["errorCode"], 0);
    EXPECT_EQ(Unit(kAlice, "status || attacker"), "Idle0");
    EXPECT_EQ(Unit(kBob, "status || attacker"), "Respawn0");
    EXPECT_EQ(Sql("SELECT code || ':' || info FROM kingdom_logs ORDER BY id"),
              (std::vector<std::string>{"Attack:Alice>Bob>Win", "Defence:Bob>Alice>Lose"}));
    EXPECT_EQ(Act(alice, "set_attack_action", {{"action", "Lose"}, {"targetId", 0}})["errorCode"], 101)
        << "no fight open";

    // A fight that nobody answers is lost by its time.
    Wait(std::chrono::seconds(600));
    SetUnit(kBob, "x = " + std::to_string(castle.first) + ", y = " + std::to_string(castle.second));
    GiveParty(kBob);
    EXPECT_EQ(Act(alice, "set_attack_action", {{"action", "Win"}, {"targetId", bobsUnit}})["errorCode"], 101)
        << "no win at once over a party";
    ASSERT_EQ(Act(alice, "set_attack_action", attack)["errorCode"], 0);
    Wait(std::chrono::seconds(181));
    EXPECT_EQ(Unit(kAlice, "status"), "Respawn");
    EXPECT_EQ(Sql("SELECT info FROM kingdom_logs ORDER BY id DESC LIMIT 1").at(0), "Bob>Alice>Win");
    // Both fights are in the entries' records: Bob had an entry only for the second.
    EXPECT_EQ(Sql("SELECT player_id || ':' || battle || ':' || win || ':' || lose || ':' || win_streak FROM entries "
                  "WHERE league = 'Kingdom' ORDER BY player_id"),
              (std::vector<std::string>{std::to_string(kAlice) + ":2:1:1:0", std::to_string(kBob) + ":1:1:0:1"}));
}

TEST_F(KingdomPlayTest, TheSeasonEndsWithTheGuildsRankedTheirSealsAndANewMap) {
    JoinBoth();
    Sql("UPDATE guilds SET artifact = 10, food = 40");
    Sql("UPDATE guilds SET artifact = 100000 WHERE id = " + std::to_string(dawnbreak));
    now = now.load() + std::chrono::weeks(4);
    ASSERT_EQ(Call(alice, "kingdom/get_map.php", {{"season", 0}})["errorCode"], 0);
    EXPECT_EQ(
        Sql("SELECT rank || ':' || rewards FROM kingdom_results WHERE guild_id = " + std::to_string(dawnbreak)).at(0),
        R"(1:[{"type":"ReturnBonus","value":3},{"type":"Diamond","value":500}])");
    EXPECT_EQ(
        Sql("SELECT level FROM guild_items WHERE code = 'ReturnBonus' AND guild_id = " + std::to_string(dawnbreak))
            .at(0),
        "3");
    EXPECT_EQ(Sql("SELECT rank || ':' || rewards FROM season_results WHERE player_id = 150001").at(0),
              R"(1:[{"type":"Diamond","value":500}])")
        << "the member is paid the rest";
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM season_results WHERE player_id >= 900000000").at(0), "0");
    EXPECT_EQ(Sql("SELECT DISTINCT artifact || ',' || food FROM guilds"), std::vector<std::string>{"0.0,0.0"});
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM kingdom_maps").at(0), "2");
    Call(alice, "kingdom/get_map.php", {{"season", 0}});
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM kingdom_results WHERE guild_id = " + std::to_string(dawnbreak)).at(0), "1")
        << "settled once";
}

TEST_F(KingdomPlayTest, ACastlesTurnGathersItsLandAndFiveFoodOfItsOwn) {
    JoinBoth();
    Sql("DELETE FROM kingdom_units WHERE player_id >= 900000000");
    const std::string guild = std::to_string(dawnbreak);
    const std::string castleCell = "x = " + std::to_string(castle.first) + " AND y = " + std::to_string(castle.second);
    const Json map = Json::parse(Sql("SELECT map FROM kingdom_maps").at(0));
    // Every land but lava gives 3 food.
    const auto foodOf = [&](std::pair<int, int> cell) { return map[cell.first][cell.second] == 51 ? 0 : 3; };
    const struct {
        const char* name;
        std::string dropped;
    } cases[] = {
        {"all of its land", "0"},
        {"the castle's own territory", "NOT (" + castleCell + ")"},
        {"no land: the castle's tile", "1"},
    };
    for (const auto& example : cases) {
        Sql("DELETE FROM kingdom_structures WHERE guild_id = " + guild + " AND type = 'Territory' AND " +
            example.dropped);
        Sql("UPDATE guilds SET food = 0, artifact = 0 WHERE id = " + guild);
        int food = 5;
        const auto land =
            Sql("SELECT x || ',' || y FROM kingdom_structures WHERE type = 'Territory' AND guild_id = " + guild);
        for (const std::string& cell : land) food += foodOf(Cell(cell));
        if (land.empty()) food += foodOf(castle);
        Wait(3600s);
        EXPECT_EQ(Sql("SELECT food FROM guilds WHERE id = " + guild).at(0), std::to_string(food) + ".0")
            << example.name;
    }
}

TEST_F(KingdomPlayTest, EachSeasonIsRankedByItsOwnArtifacts) {
    JoinBoth();
    const int first = season;
    const auto ranking = [&](int asked) {
        const Json items =
            Call(alice, "kingdom/get_kingdom_rank_list.php", {{"season", asked}, {"guildId", 1}})["items"];
        std::vector<std::string> rows;
        for (const Json& guild : items["guilds"]) {
            rows.push_back(guild["name"].get<std::string>() + ":" + std::to_string(guild["artifact"].get<int>()));
        }
        rows.push_back("mine:" + items["myGuildRank"].dump());
        return rows;
    };
    Sql("UPDATE guilds SET artifact = 0");
    Sql("UPDATE guilds SET artifact = 700000 WHERE name = 'IronVow'");
    Sql("UPDATE guilds SET artifact = 900000 WHERE id = " + std::to_string(dawnbreak));
    EXPECT_EQ(ranking(0).at(0), "Dawnbreak:900000");
    EXPECT_EQ(ranking(first).at(1), "IronVow:700000");

    // The next season: the old one keeps its final standing while the new one is gathered afresh.
    now = now.load() + std::chrono::weeks(4);
    // It counts what the season's last hours still brought.
    const std::vector<std::string> ended = ranking(first);
    EXPECT_THAT(ended.at(0), testing::StartsWith("Dawnbreak:9"));
    EXPECT_THAT(ended.at(1), testing::StartsWith("IronVow:7"));
    EXPECT_EQ(ended.back(), "mine:1");
    Sql("UPDATE guilds SET artifact = 5 WHERE name = 'HollowOak'");
    EXPECT_EQ(ranking(first), ended) << "what the guilds gather now does not change it";
    EXPECT_EQ(ranking(0).at(0), "HollowOak:5");
    EXPECT_EQ(ranking(first + 1).at(0), "HollowOak:5");
    EXPECT_EQ(Call(alice, "kingdom/get_kingdom_rank_list.php", {{"season", first + 2}, {"guildId", 1}})["errorCode"],
              400)
        << "no season after the running one";
}

TEST_F(KingdomPlayTest, AnEndedSeasonIsPaidByTheMailboxBeforeAnybodyOpensTheMap) {
    JoinBoth();
    Sql("UPDATE guilds SET artifact = 100000 WHERE id = " + std::to_string(dawnbreak));
    now = now.load() + std::chrono::weeks(4);
    std::vector<std::string> titles;
    const Json reply = Call(alice, "get_mail_v2.php");
    for (const Json& mail : reply["items"]["mailDatas"]) titles.push_back(mail["title"]);
    EXPECT_THAT(titles, testing::Contains("왕국 시즌 보상"));
    EXPECT_EQ(Sql("SELECT rank FROM kingdom_results WHERE guild_id = " + std::to_string(dawnbreak)).at(0), "1");
    // The ended season no longer moves, whoever asks for it.
    const std::string stocks = Sql("SELECT SUM(food) || ',' || SUM(artifact) FROM guilds").at(0);
    now = now.load() + std::chrono::hours(5);
    Call(alice, "kingdom/get_datas.php", {{"season", season}});
    EXPECT_EQ(Sql("SELECT SUM(food) || ',' || SUM(artifact) FROM guilds").at(0), stocks);
}

/// Whether somebody asks on the way or not, the same goals give the same state.
class KingdomLabourTest : public KingdomPlayTest, public testing::WithParamInterface<bool> {};

TEST_P(KingdomLabourTest, ACastleIsRequestedApprovedBuiltAndWorked) {
    const bool isAsking = GetParam();
    JoinBoth();
    Sql("DELETE FROM kingdom_structures WHERE guild_id = " + std::to_string(dawnbreak));
    // Alice builds alone: the guild's computer members would join her and share the work.
    Sql("DELETE FROM kingdom_units WHERE player_id >= 900000000 AND guild_id = " + std::to_string(dawnbreak));
    Sql("UPDATE guilds SET coin = 5000, food = 100 WHERE id = " + std::to_string(dawnbreak));
    const Json request = {{"action", "RequestConfirm"}, {"targetId", 0}, {"targetType", "Castle"}};
    ASSERT_EQ(Act(alice, "set_structure_action", AtCell(castle, request))["errorCode"], 0);
    const std::string castleId =
        Sql("SELECT id FROM kingdom_structures WHERE type = 'Castle' AND guild_id = " + std::to_string(dawnbreak))
            .at(0);
    const auto act = [&](const char* action, std::pair<int, int> cell, const std::string& id, const char* type) {
        return Act(alice, "set_structure_action",
                   AtCell(cell, {{"action", action}, {"targetId", std::stoll(id)}, {"targetType", type}}))["errorCode"];
    };
    EXPECT_EQ(act("Confirm", castle, castleId, "Castle"), 120) << "a member only asks";
    Sql("UPDATE guild_members SET rank = 9 WHERE player_id = 150001");
    ASSERT_EQ(act("Confirm", castle, castleId, "Castle"), 0);
    EXPECT_EQ(Sql("SELECT coin FROM guilds WHERE id = " + std::to_string(dawnbreak)).at(0), "2000.0");
    ASSERT_EQ(act("Build", castle, castleId, "Castle"), 0);
    EXPECT_EQ(act("Build", castle, castleId, "Castle"), 101) << "already on it";

    if (isAsking) Wait(1800s);
    Wait(isAsking ? 1800s : 3600s);
    EXPECT_EQ(Sql("SELECT type || status FROM kingdom_structures WHERE x = " + std::to_string(castle.first) +
                  " AND y = " + std::to_string(castle.second) + " ORDER BY id"),
              (std::vector<std::string>{"CastleWork", "TerritoryIdle"}));
    EXPECT_EQ(Unit(kAlice, "status || exp || fatigue"), "Idle60.02.0");

    // A territory beside the castle's own: three open sides, one step away.
    const auto [digit, side] = LandStep(castle, false);
    Sql("DELETE FROM kingdom_structures WHERE x = " + std::to_string(side.first) +
        " AND y = " + std::to_string(side.second));
    SetUnit(kAlice, "x = " + std::to_string(side.first) + ", y = " + std::to_string(side.second));
    ASSERT_EQ(
        Act(alice, "set_structure_action",
            AtCell(side, {{"action", "RequestConfirm"}, {"targetId", 0}, {"targetType", "Territory"}}))["errorCode"],
        0);
    EXPECT_EQ(Sql("SELECT food FROM guilds WHERE id = " + std::to_string(dawnbreak)).at(0), "50.0") << "2.5 × 20 × 1";
}

INSTANTIATE_TEST_SUITE_P(, KingdomLabourTest, testing::Bool());

}  // namespace
}  // namespace server
