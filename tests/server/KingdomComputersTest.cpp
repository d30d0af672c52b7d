#include <filesystem>
#include <thread>

#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/socketio/SocketIoClient.h"
#include "server/ServerFixture.h"
#include "server/endpoints/KingdomComputers.h"
#include "support/platform/Network.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Choice = KingdomComputers::Choice;
using Outlook = KingdomComputers::Outlook;

constexpr int64_t kAlice = 150001;

/// The game's own kingdom tables, two made parties, and Alice in the first computer guild with a party of her own.
class KingdomComputersTest : public ServerFixture {
protected:
    KingdomComputersTest() {
        for (const char* table : {"kdTileBases", "kdStructureBases"}) {
            const std::string name = fmt::format("tables/{}.json", table);
            WriteContent(name, ReadWholeFile(FindProgramFolder("content") / name).value());
        }
        WriteContent("world/parties.json", R"({"names": ["Ana"], "parties": [
            {"stage": 600, "power": 100, "offensivePoint": 100, "defencePoint": 100, "heroes": "[{}]", "equips": "[]"},
            {"stage": 1400, "power": 400, "offensivePoint": 400, "defencePoint": 400, "heroes": "[{}]",
             "equips": "[]"}]})");
        Restart();
        for (auto [client, name] : {std::pair{&alice, "Alice"}, {&bob, "Bob"}}) {
            LogIn(*client);
            Save(*client, Player({{"topClearStage", 1500}, {"userName", name}}));
        }
        Call(alice, "guild/get_guild_info.php");
        for (auto [client, guild] : {std::pair{&alice, "Dawnbreak"}, {&bob, "HollowOak"}}) {
            const std::string id = Sql(fmt::format("SELECT id FROM guilds WHERE name = '{}'", guild)).at(0);
            Call(*client, "guild/join_guild_request.php", {{"guildId", std::stoll(id)}});
        }
        Call(bob, "guild/get_guild_info.php");
        Look(alice);
        Look(bob);
        const std::string season = Sql("SELECT season FROM kingdom_units LIMIT 1").at(0);
        Sql(
            fmt::format("INSERT INTO entries (player_id, league, season, line_up, saved_at) VALUES ({}, 'Kingdom', "
                        "{}, '{{\"heroes\": \"[{{}}]\", \"equips\": \"[]\", \"offensivePoint\": 250, "
                        "\"defencePoint\": 250}}', '')",
                        kAlice, season));
    }

    Json Look(Client& client) { return Call(client, "kingdom/get_datas.php", {{"season", 0}}); }

    /// Everything of the kingdom that the settling may change.
    std::vector<std::string> World() const {
        std::vector<std::string> rows;
        for (const char* sql :
             {"SELECT id || status || x || ',' || y || fatigue || exp || paths || target_id || attacker || food || "
              "artifact || start || goal || chaotic FROM kingdom_units ORDER BY id",
              "SELECT id || type || status || x || ',' || y || remain_time || user_count || stacked || goal FROM "
              "kingdom_structures ORDER BY id",
              "SELECT id || remain || status || goal FROM kingdom_resources ORDER BY id",
              "SELECT guild_id || code || log || info || x || ',' || y || food || artifact || created_at FROM "
              "kingdom_logs ORDER BY id",
              "SELECT id || food || artifact FROM guilds ORDER BY id"}) {
            for (std::string& row : Sql(sql)) rows.push_back(std::move(row));
        }
        return rows;
    }
};

TEST(KingdomComputersChoice, FollowsWhatTheUnitSees) {
    const auto with = [](auto change) {
        Outlook outlook;
        change(outlook);
        return outlook;
    };
    const struct {
        const char* name;
        Outlook outlook;
        int roll;
        Choice choice;
    } cases[] = {
        {"nothing around", {}, 50, Choice::Wander},
        {"nothing around, a high roll", {}, 95, Choice::Stand},
        {"fought over", with([](Outlook& o) { o.isBeingAttacked = o.isRaidTargetHere = true; }), 0, Choice::Stand},
        {"the raid's target reached", with([](Outlook& o) { o.isRaidTargetHere = o.isCarrying = true; }), 99,
         Choice::Attack},
        {"an enemy here, a low roll", with([](Outlook& o) { o.hasEnemyHere = true; }), 29, Choice::Attack},
        {"an enemy here, a high roll", with([](Outlook& o) { o.hasEnemyHere = true; }), 30, Choice::Wander},
        {"carrying, away from home", with([](Outlook& o) { o.isCarrying = o.isOnLoot = true; }), 0, Choice::GoHome},
        {"carrying, at home", with([](Outlook& o) { o.isCarrying = o.isOnOwnLand = o.isOnLoot = true; }), 0,
         Choice::Loot},
        {"tired where it may rest", with([](Outlook& o) { o.isTired = o.canRest = o.isOnLoot = true; }), 0,
         Choice::Rest},
        {"tired where it may not", with([](Outlook& o) { o.isTired = true; }), 0, Choice::GoHome},
        {"far from home, a high roll", with([](Outlook& o) { o.isFarFromHome = o.hasLootNear = true; }), 50,
         Choice::GoHome},
        {"far from home, a low roll", with([](Outlook& o) { o.isFarFromHome = o.hasLootNear = true; }), 49,
         Choice::Forage},
        {"a raid now and then", with([](Outlook& o) { o.hasRaidTarget = o.hasWork = true; }), 3, Choice::Raid},
        {"work before a raid", with([](Outlook& o) { o.hasRaidTarget = o.hasWork = true; }), 4, Choice::Build},
        {"loot near", with([](Outlook& o) { o.hasLootNear = o.canFound = true; }), 64, Choice::Forage},
        {"land to found", with([](Outlook& o) { o.hasLootNear = o.canFound = true; }), 65, Choice::Found},
        {"land to found, a high roll", with([](Outlook& o) { o.canFound = true; }), 75, Choice::Wander},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(KingdomComputers::Choose(example.outlook, example.roll), example.choice) << example.name;
    }
}

TEST_F(KingdomComputersTest, TheKingdomSettlesToOneStateWhoeverAsksAndHowOften) {
    const auto file = options.dataFolder / "server.db";
    server.reset();
    std::filesystem::copy_file(file, folder.path() / "start.db");
    const Time start = now.load();
    std::vector<std::vector<std::string>> worlds;
    for (const int askEveryMinutes : {0, 7, 25}) {
        server.reset();
        std::filesystem::copy_file(folder.path() / "start.db", file, std::filesystem::copy_options::overwrite_existing);
        Restart();
        now = start;
        // Bob and Alice take turns asking on the way.
        for (int minute = askEveryMinutes, turn = 0; askEveryMinutes > 0 && minute < 10 * 60;
             minute += askEveryMinutes, ++turn) {
            now = start + std::chrono::minutes(minute);
            Look(turn % 2 == 0 ? bob : alice);
        }
        now = start + 10h;
        ASSERT_EQ(Look(alice)["errorCode"], 0);
        worlds.push_back(World());
    }
    EXPECT_EQ(worlds[1], worlds[0]);
    EXPECT_EQ(worlds[2], worlds[0]);

    // The computer's guilds did something worth reading of in those hours.
    const auto count = [&](const std::string& where) {
        return std::stoi(Sql("SELECT COUNT(*) FROM kingdom_logs WHERE " + where).at(0));
    };
    EXPECT_GT(count("log = 'Loot'"), 0);
    EXPECT_GT(count("log = 'Pvp'"), 0);
    EXPECT_GT(std::stoi(Sql("SELECT COUNT(*) FROM kingdom_structures WHERE type = 'Territory' AND status = 'Idle' "
                            "AND guild_id IN (SELECT id FROM guilds WHERE behaviour != '')")
                            .at(0)),
              std::stoi(Sql("SELECT COUNT(*) FROM kingdom_structures WHERE type = 'Castle'").at(0)) * 3)
        << "they found new land";
}

TEST_F(KingdomComputersTest, AnAbsentPlayerIsAttackedAndBothSidesReadOfIt) {
    now = now.load() + 24h;
    const Json items = Look(alice)["items"];
    const auto defences =
        Sql("SELECT info || ':' || (food || artifact) FROM kingdom_logs WHERE code = 'Defence' AND "
            "log = 'Pvp' AND info LIKE 'Alice>%'");
    ASSERT_FALSE(defences.empty()) << "a day alone at the castle";
    const std::string attacker = defences[0].substr(6, defences[0].find('>', 6) - 6);
    const auto lines = [&](const std::string& code, const std::string& info) {
        return Sql("SELECT COUNT(*) FROM kingdom_logs WHERE code = '" + code + "' AND info LIKE '" + info + "%'").at(0);
    };
    EXPECT_EQ(lines("Attack", attacker + ">Alice>"), lines("Defence", "Alice>" + attacker + ">"))
        << "each fight has both lines";
    EXPECT_GT(std::stoi(Sql("SELECT COUNT(*) FROM kingdom_units WHERE chaotic > 0 AND player_id >= 900000000").at(0)),
              0)
        << "who falls on a peaceful unit is chaotic for a while";
    bool isDefenceShown = false;
    for (const Json& log : items["logs"]) {
        isDefenceShown =
            isDefenceShown || (log["code"] == "Defence" && log["info"].get<std::string>().starts_with("Alice>"));
    }
    EXPECT_TRUE(isDefenceShown);
}

TEST_F(KingdomComputersTest, TheComputersMembersStandInTheSeasonsRankingWithTheWinsAndLossesOfTheirFights) {
    const int season = std::stoi(Sql("SELECT season FROM kingdom_units LIMIT 1").at(0));
    ASSERT_EQ(Call(alice, "set_player_name.php", {{"userName", "Alice"}})["errorCode"], 0);
    now = now.load() + 24h;
    Look(alice);
    const Json ranks = Call(alice, "get_ranklist_v3.php", {{"type", "Kingdom"}, {"num", season}})["items"]["ranks"];
    std::vector<std::string> listed;
    for (const Json& rank : ranks) {
        listed.push_back(fmt::format("{}:{}:{}:{}", rank["playerId"].get<int64_t>(),
                                     rank["userName"].get<std::string>(), rank["win"].get<int>(),
                                     rank["lose"].get<int>()));
    }
    // Every unit with a party, the computer's members and Alice, each with the fights that the news tells of.
    const auto fought =
        Sql("SELECT u.player_id || ':' || m.name || ':' || COUNT(CASE WHEN l.info LIKE '%>Win' THEN 1 END) || ':' || "
            "COUNT(CASE WHEN l.info LIKE '%>Lose' THEN 1 END) FROM kingdom_units u JOIN guild_members m ON "
            "m.player_id = u.player_id AND m.rank > 0 LEFT JOIN kingdom_logs l ON l.user_id = u.id AND l.log = 'Pvp' "
            "WHERE u.player_id != 150002 GROUP BY u.id ORDER BY u.player_id");
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(fought));
    EXPECT_GT(std::stoi(Sql("SELECT SUM(win + lose) FROM entries WHERE player_id >= 900000000").at(0)), 0);

    // A computer member's card shows the party that it fights with.
    const int64_t computer = ranks.back()["playerId"];
    ASSERT_GE(computer, 900000000);
    const Json card = Call(alice, "get_rank_v3.php", {{"playerId", computer}, {"type", "Kingdom"}, {"num", season}});
    EXPECT_EQ(card["items"]["rank"]["heroes"], "[{}]");
}

TEST_F(KingdomComputersTest, WatchingGamesHearOfTheComputersChangesOnBothCommandRooms) {
    SocketIoClient socket;
    Connect(socket);
    ASSERT_EQ(Authenticate(socket, bob), true);
    ASSERT_EQ(Ask(socket, "join", "Cmd@Global1"), true);
    ASSERT_EQ(Ask(socket, "join", "Channel@Global1"), true);
    std::vector<Json> records, texts;
    socket.On("Cmd@Global1", [&](const Json& arguments) { records.push_back(arguments.at(1)); });
    socket.On("Channel@Global1", [&](const Json& arguments) { texts.push_back(arguments.at(1)); });
    now = now.load() + 1h;
    Look(alice);
    ASSERT_TRUE(PollUntil(socket, [&] { return !records.empty() && records.size() == texts.size(); }));
    const std::string command = records[0]["message"];
    EXPECT_TRUE(command.starts_with("KdSync,")) << command;
    EXPECT_EQ(records[0]["playerId"], 0);
    EXPECT_NE(texts[0]["text"].get<std::string>().find("|Cmd|" + command + "|0"), std::string::npos) << texts[0];
}

TEST_F(KingdomComputersTest, ADayAwayIsRelayedOnlyForItsLastHour) {
    SocketIoClient socket;
    Connect(socket);
    ASSERT_EQ(Authenticate(socket, bob), true);
    ASSERT_EQ(Ask(socket, "join", "Cmd@Global1"), true);
    std::vector<std::string> commands;
    socket.On("Cmd@Global1", [&](const Json& arguments) { commands.push_back(arguments.at(1)["message"]); });
    now = now.load() + 24h;
    // Heard while the call goes on, as a watching game hears them.
    std::atomic<bool> isAnswered = false;
    std::thread look([&] {
        Look(alice);
        isAnswered = true;
    });
    PollUntil(socket, [&] { return isAnswered.load(); });
    look.join();
    // A little longer for the last of them, which left before the reply.
    const auto end = std::chrono::steady_clock::now() + 300ms;
    PollUntil(socket, [&] { return std::chrono::steady_clock::now() > end; });
    ASSERT_FALSE(commands.empty());
    EXPECT_LT(commands.size(), 200) << "a watching game would reload for every one";
    EXPECT_TRUE(socket.isConnected());
}

}  // namespace
}  // namespace server
