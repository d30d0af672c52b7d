/*
 * Starts a server on a small set of kingdom tables with two logged-in players, and gives the
 * kingdom tests the means to drive it. A test calls JoinBoth first: it puts the players into two
 * guilds and fills in the guild id, season and castle cell that other helpers and the tests build
 * on. From there requests act as a player would, while direct SQL reads the state or forces it
 * into the shape a test needs.
 */
#pragma once

#include <string>
#include <utility>

#include "server/ServerFixture.h"

namespace server {

/// A member of a computer guild with a castle, and another guild's member to meet on the map.
class KingdomPlayTest : public ServerFixture {
protected:
    static constexpr int kSize = 30;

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
        // The tests count with these numbers: a castle is built in 3600 seconds for 3000 coin, its
        // turn takes 3600 seconds, and a territory's price starts from 20 food.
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
        // Comes after the tables and before the logins, so the server that answers the players has
        // started with these tables in place.
        Restart();
        for (auto [client, name] : {std::pair{&alice, "Alice"}, {&bob, "Bob"}}) {
            LogIn(*client);
            Save(*client, Player({{"topClearStage", 1500}, {"userName", name}}));
        }
    }

    // The order matters: guild ids are looked up after Alice's first guild request, and season and
    // castle after both players have asked for kingdom data. A missing row makes at(0) throw,
    // which fails the test here.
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
    // Reads "12,7" as {12, 7}: stoi stops at the comma, and the second number starts one character
    // after it.
    static std::pair<int, int> Cell(const std::string& text) {
        return {std::stoi(text), std::stoi(text.substr(text.find(',') + 1))};
    }
    std::string Unit(int64_t playerId, const std::string& columns) {
        return Sql("SELECT " + columns + " FROM kingdom_units WHERE player_id = " + std::to_string(playerId)).at(0);
    }
    void SetUnit(int64_t playerId, const std::string& assignments) {
        Sql("UPDATE kingdom_units SET " + assignments + " WHERE player_id = " + std::to_string(playerId));
    }
    // Needs JoinBoth first, as the entry is stored under the current season. The raw string keeps
    // its backslashes, so heroes is itself a string holding a JSON list.
    void GiveParty(int64_t playerId) {
        Sql("INSERT INTO entries (player_id, league, season, line_up, saved_at) VALUES (" + std::to_string(playerId) +
            ", 'Kingdom', " + std::to_string(season) +
            R"(, '{"heroes": "[{\"id\": 1}]", "equips": "[]", "offensivePoint": 100, "defencePoint": 90}', ''))");
    }
    /// A digit of a path from the cell to a land neighbour, and that neighbour.
    std::pair<char, std::pair<int, int>> LandStep(std::pair<int, int> from, bool isDiagonal) {
        // The digit is the index plus one: '1' is y - 1, '3' is x + 1 and '2' is both at once.
        // Even indices are straight and odd ones diagonal, hence the stride of 2 below.
        static constexpr int kSteps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
        const Json high = Json::parse(Sql("SELECT high FROM kingdom_maps").at(0));
        for (int digit = isDiagonal ? 1 : 0; digit < 8; digit += 2) {
            const int x = from.first + kSteps[digit][0];
            const int y = from.second + kSteps[digit][1];
            // The bounds are tested before the map is read, since x and y can be -1 or 30 here.
            // The first fit wins, so the same cell on the same map gives the same step.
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
    // The request after the clock's move lets the server bring the state up to the new time before
    // a test reads the tables.
    void Wait(std::chrono::seconds seconds) {
        now = now.load() + seconds;
        Call(alice, "kingdom/get_datas.php", {{"season", 0}});
    }

    static constexpr int64_t kAlice = 150001;
    static constexpr int64_t kBob = 150002;
    // These three are zero until JoinBoth has run; season keeps its value even when a test lets
    // that season end.
    int64_t dawnbreak = 0;
    int season = 0;
    std::pair<int, int> castle;
};

}  // namespace server
