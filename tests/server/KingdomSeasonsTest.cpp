/*
 * Checks what the kingdom does as time passes: castle turns, the change of season with its ranking
 * and rewards, and the building of a castle. The tests set the guilds' stocks by SQL, move the
 * clock and send one request, and it is this request that makes the server catch up on all that
 * fell due. Which request comes first after a jump therefore matters, and several tests choose it
 * on purpose. The last test runs twice, with and without a request halfway, and expects the same
 * state both times.
 */
#include "server/KingdomPlayFixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;

TEST_F(KingdomPlayTest, TheSeasonEndsWithTheGuildsRankedTheirSealsAndANewMap) {
    JoinBoth();
    // All guilds get a small stock first and Dawnbreak's is raised after it; the other way round
    // the lead would be overwritten.
    Sql("UPDATE guilds SET artifact = 10, food = 40");
    Sql("UPDATE guilds SET artifact = 100000 WHERE id = " + std::to_string(dawnbreak));
    // Sets the clock without Wait, so that get_map is the first request to meet the ended season
    // and has to settle it.
    now = now.load() + std::chrono::weeks(4);
    ASSERT_EQ(Call(alice, "kingdom/get_map.php", {{"season", 0}})["errorCode"], 0);
    EXPECT_EQ(
        Sql("SELECT rank || ':' || rewards FROM kingdom_results WHERE guild_id = " + std::to_string(dawnbreak)).at(0),
        R"(1:[{"type":"ReturnBonus","value":3},{"type":"Diamond","value":500}])");
    // The reward is split: ReturnBonus becomes a guild item whose level is the reward's value, and
    // the Diamond goes to the member's own result below.
    EXPECT_EQ(
        Sql("SELECT level FROM guild_items WHERE code = 'ReturnBonus' AND guild_id = " + std::to_string(dawnbreak))
            .at(0),
        "3");
    EXPECT_EQ(Sql("SELECT rank || ':' || rewards FROM season_results WHERE player_id = 150001").at(0),
              R"(1:[{"type":"Diamond","value":500}])")
        << "the member is paid the rest";
    // Ids from 900000000 up belong to the guilds' computer members, who get no results.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM season_results WHERE player_id >= 900000000").at(0), "0");
    // DISTINCT folds equal rows, so a single "0.0,0.0" proves that every guild starts again from
    // nothing.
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
    // dropped is an SQL condition for the territories to delete: "0" matches none and "1" matches
    // all. The deletions add up from case to case, so the order of the cases matters.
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
        // Emptied before each turn, so that the stock read afterwards is exactly what one turn
        // brought.
        Sql("UPDATE guilds SET food = 0, artifact = 0 WHERE id = " + guild);
        int food = 5;
        const auto land =
            Sql("SELECT x || ',' || y FROM kingdom_structures WHERE type = 'Territory' AND guild_id = " + guild);
        for (const std::string& cell : land) food += foodOf(Cell(cell));
        // Without any territory the castle still gathers from the tile it stands on. On plain land
        // that is 5 + 3 = 8, the same as with its own territory alone; on lava it is 5.
        if (land.empty()) food += foodOf(castle);
        // Exactly one workTime of the Castle in the fixture's table, hence one turn.
        Wait(3600s);
        EXPECT_EQ(Sql("SELECT food FROM guilds WHERE id = " + guild).at(0), std::to_string(food) + ".0")
            << example.name;
    }
}

TEST_F(KingdomPlayTest, AnAbsenceOfTwoDaysBringsTwoDaysOfCastleTurns) {
    JoinBoth();
    // Nothing but the castles goes on.
    Sql("DELETE FROM kingdom_units WHERE player_id >= 900000000");
    const std::string food = "SELECT food FROM guilds WHERE id = " + std::to_string(dawnbreak);
    Sql("UPDATE guilds SET food = 0");
    Wait(3600s);
    const double turn = std::stod(Sql(food).at(0));
    // With a turn of 0 the last check would compare 0 with 0 and prove nothing.
    ASSERT_GT(turn, 0);
    Sql("UPDATE guilds SET food = 0");
    // A single request covers 48 turns of 3600 seconds each. The food of a turn is a whole number,
    // so the doubles compare exactly: 8 a turn would give 384.
    Wait(48h);
    EXPECT_EQ(std::stod(Sql(food).at(0)), 48 * turn);
}

TEST_F(KingdomPlayTest, EachSeasonIsRankedByItsOwnArtifacts) {
    JoinBoth();
    const int first = season;
    // Returns one "name:artifact" row per guild in the order of the reply, then the caller's own
    // rank as the last row. Season 0 asks for the running one.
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
    // Five artifacts are enough to lead, because the change of season has set the stocks back to
    // 0.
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
    // No kingdom request is sent between the jump and this one, so the mailbox itself has to
    // settle the season before it lists the mails.
    const Json reply = Call(alice, "get_mail_v2.php");
    for (const Json& mail : reply["items"]["mailDatas"]) titles.push_back(mail["title"]);
    EXPECT_THAT(titles, testing::Contains("왕국 시즌 보상"));
    EXPECT_EQ(Sql("SELECT rank FROM kingdom_results WHERE guild_id = " + std::to_string(dawnbreak)).at(0), "1");
    // The ended season no longer moves, whoever asks for it.
    const std::string stocks = Sql("SELECT SUM(food) || ',' || SUM(artifact) FROM guilds").at(0);
    now = now.load() + std::chrono::hours(5);
    // Asks with the ended season's number, not with 0. In a running season five hours would bring
    // five castle turns; here the sums over all guilds must stay as they were.
    Call(alice, "kingdom/get_datas.php", {{"season", season}});
    EXPECT_EQ(Sql("SELECT SUM(food) || ',' || SUM(artifact) FROM guilds").at(0), stocks);
}

/// Whether somebody asks on the way or not, the same goals give the same state.
class KingdomLabourTest : public KingdomPlayTest, public testing::WithParamInterface<bool> {};

TEST_P(KingdomLabourTest, ACastleIsRequestedApprovedBuiltAndWorked) {
    const bool isAsking = GetParam();
    JoinBoth();
    // Frees the castle's cell, so that a new castle can be requested there.
    Sql("DELETE FROM kingdom_structures WHERE guild_id = " + std::to_string(dawnbreak));
    // Alice builds alone: the guild's computer members would join her and share the work.
    Sql("DELETE FROM kingdom_units WHERE player_id >= 900000000 AND guild_id = " + std::to_string(dawnbreak));
    // Leaves round sums to check: the castle takes 3000 of the 5000 coin, and the territory 50 of
    // the 100 food.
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
    // The same request that has just been refused passes once the rank is high enough.
    Sql("UPDATE guild_members SET rank = 9 WHERE player_id = 150001");
    ASSERT_EQ(act("Confirm", castle, castleId, "Castle"), 0);
    EXPECT_EQ(Sql("SELECT coin FROM guilds WHERE id = " + std::to_string(dawnbreak)).at(0), "2000.0");
    ASSERT_EQ(act("Build", castle, castleId, "Castle"), 0);
    EXPECT_EQ(act("Build", castle, castleId, "Castle"), 101) << "already on it";

    // Both ways add up to the Castle's buildTime of 3600 seconds. A request halfway must neither
    // lose nor double the work done so far.
    if (isAsking) Wait(1800s);
    Wait(isAsking ? 1800s : 3600s);
    // The finished castle goes to work by itself and brings a territory on the same cell, created
    // after it.
    EXPECT_EQ(Sql("SELECT type || status FROM kingdom_structures WHERE x = " + std::to_string(castle.first) +
                  " AND y = " + std::to_string(castle.second) + " ORDER BY id"),
              (std::vector<std::string>{"CastleWork", "TerritoryIdle"}));
    // Reads as status "Idle", exp 60.0 and fatigue 2.0: the builder is released when the work is
    // done.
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
    // The table's price of 20 times 2.5 is 50, taken from 100 at the request itself, without a
    // separate Confirm. The clock has not moved since the castle was finished, so no castle turn
    // has added food.
    EXPECT_EQ(Sql("SELECT food FROM guilds WHERE id = " + std::to_string(dawnbreak)).at(0), "50.0") << "2.5 × 20 × 1";
}

// Runs the test with false and then true. The first argument is the name prefix and may stay
// empty.
INSTANTIATE_TEST_SUITE_P(, KingdomLabourTest, testing::Bool());

}  // namespace
}  // namespace server
