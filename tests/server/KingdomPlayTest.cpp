/*
 * Plays kingdom actions through the endpoints and checks both the reply's errorCode and the rows
 * left in the database. Each test joins the guilds, forces the state it needs with SQL, sends an
 * action and, where time matters, moves the clock with Wait so that the server finishes what is
 * due. Expected times and costs are worked out from the tiles that the map really has, because the
 * cells around the castle may differ. Several SELECTs glue columns into one string, so one
 * comparison covers a whole state.
 */
#include <cmath>

#include "server/KingdomPlayFixture.h"

namespace server {
namespace {

TEST_F(KingdomPlayTest, OnlyMembersActAndOnlyForThemselves) {
    // A body that each of the actions reads.
    const Json body = AtCell({0, 0}, {{"season", 0}, {"action", "Rest"}, {"targetId", 0}, {"value", 0}});
    // Runs before JoinBoth, while Alice has no guild yet; hence the plain Call with season 0.
    for (const char* endpoint : {"set_structure_action", "set_user_action", "set_item_action", "set_attack_action"}) {
        EXPECT_EQ(Call(alice, std::string("kingdom/") + endpoint + ".php", body)["errorCode"], 200) << endpoint;
    }
    JoinBoth();
    // Mallory is not logged in, unlike Alice and Bob, whom the fixture logs in.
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
    // Some cases carry a unit state that leaves just one reason for the refusal. The potion of
    // 1000 comes with fatigue 50, or it could fail with 102 for want of fatigue; the respawning
    // unit has fatigue for the same reason. A goal of 99999999999 keeps a move or rest from ending
    // before the request. The path of 31 ones leaves the map from anywhere: each step is y - 1,
    // and y is at most 29.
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
    // Taken before the loop forces states on the unit. The reset after the loop writes status,
    // fatigue and sprint itself, so the comparison speaks above all for the cell.
    const std::string before = Unit(kAlice, "status || x || y || fatigue || sprint");
    for (const Case& test : cases) {
        // Each case starts from the same idle unit, so no case depends on the ones before it.
        SetUnit(kAlice, "status = 'Idle', paths = '', goal = 0, fatigue = 0, sprint = 0");
        if (!test.unit.empty()) SetUnit(kAlice, test.unit);
        Json body = test.body;
        // A season in a case's body is just a mark: its value is dropped and the season before the
        // running one is sent instead.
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
    // A step costs the time of the cell it enters, and a diagonal one √2 times that, rounded down.
    // On two plain cells this is 60 + floor(84.85) = 144 seconds; a lava corner makes it 60 +
    // floor(169.7) = 229.
    const int seconds = moveTime(side) + static_cast<int>(std::floor(std::sqrt(2.0) * moveTime(corner)));
    const std::string path = {straight, diagonal};
    ASSERT_EQ(Act(alice, "set_user_action", AtCell(castle, {{"action", "Move"}, {"paths", path}}))["errorCode"], 0);
    // The parts are joined without separators: path "32" and 144 seconds would read "Move32144".
    EXPECT_EQ(Unit(kAlice, "status || paths || (goal - start)"), "Move" + path + std::to_string(seconds));

    // Waits to the very second of the goal, so a unit counts as arrived when its time is reached,
    // not a second later.
    Wait(std::chrono::seconds(seconds));
    const auto fatigue = [&](std::pair<int, int> cell) { return TileAt(cell) == 51 ? 10 : 2; };
    // Fatigue is a real number, so the cast drops its ".0". The diagonal step tires no more than a
    // straight one: two plain cells give 2 + 2 = 4.
    EXPECT_EQ(Unit(kAlice, "status || ',' || x || ',' || y || ',' || CAST(fatigue AS INTEGER)"),
              "Idle," + std::to_string(corner.first) + "," + std::to_string(corner.second) + "," +
                  std::to_string(fatigue(side) + fatigue(corner)));

    // A sprint of one step halves the first step only.
    ASSERT_EQ(Act(alice, "set_item_action", AtCell(corner, {{"action", "Sprint"}, {"value", 0}}))["errorCode"], 0);
    // The next order has to start from the corner, where the unit now stands; the first of these
    // steps may lead back to a cell it came through.
    const auto [back, cell] = LandStep(corner, false);
    const auto [again, last] = LandStep(cell, false);
    ASSERT_EQ(Act(alice, "set_user_action",
                  AtCell(corner, {{"action", "Move"}, {"paths", std::string{back, again}}}))["errorCode"],
              0);
    // With two plain cells this is 30 + 60 = 90 seconds. The sprint is already 0 here, so it is
    // spent when the move is ordered and not on arrival.
    EXPECT_EQ(Unit(kAlice, "(goal - start) || ',' || sprint"),
              std::to_string(moveTime(cell) / 2 + moveTime(last)) + ",0");
}

TEST_F(KingdomPlayTest, ItemsRestoreSprintAndCarryHome) {
    JoinBoth();
    SetUnit(kAlice, "fatigue = 90");
    // The potion takes its value off the fatigue: 90 - 20 = 70. The next one takes 100 off 70 and
    // stops at 0.
    ASSERT_EQ(Act(alice, "set_item_action", AtCell(castle, {{"action", "Stamina"}, {"value", 20}}))["errorCode"], 0);
    EXPECT_EQ(Unit(kAlice, "fatigue"), "70.0");
    ASSERT_EQ(Act(alice, "set_item_action", AtCell(castle, {{"action", "Stamina"}, {"value", 100}}))["errorCode"], 0);
    EXPECT_EQ(Unit(kAlice, "fatigue"), "0.0") << "never below nothing";

    // Far from the castle and from everybody, the portal takes the unit home.
    Sql("DELETE FROM kingdom_units WHERE player_id NOT IN (150001)");
    Sql("DELETE FROM kingdom_structures WHERE type = 'WatchT'");
    // Picks a territory of the guild other than the castle's own cell; at(0) throws if there is
    // none.
    const std::string far =
        Sql("SELECT x || ',' || y FROM kingdom_structures WHERE guild_id = " + std::to_string(dawnbreak) +
            " AND type = 'Territory' AND NOT (x = " + std::to_string(castle.first) +
            " AND y = " + std::to_string(castle.second) + ") LIMIT 1")
            .at(0);
    SetUnit(kAlice, "x = " + std::to_string(Cell(far).first) + ", y = " + std::to_string(Cell(far).second));
    ASSERT_EQ(Act(alice, "set_item_action", AtCell(Cell(far), {{"action", "CastlePortal"}, {"value", 0}}))["errorCode"],
              0);
    EXPECT_EQ(Unit(kAlice, "x || ',' || y"), std::to_string(castle.first) + "," + std::to_string(castle.second));
    // The portal has just carried the unit home, so it is put out again. In the castle the second
    // try would get the same 102 for standing there, and would say nothing about being chaotic.
    SetUnit(kAlice, "x = " + std::to_string(Cell(far).first) + ", y = " + std::to_string(Cell(far).second) +
                        ", chaotic = 99999999999");
    EXPECT_EQ(Act(alice, "set_item_action", AtCell(Cell(far), {{"action", "CastlePortal"}, {"value", 0}}))["errorCode"],
              102)
        << "a chaotic unit is seen";
}

TEST_F(KingdomPlayTest, AnActionSentAgainWithItsNumberIsTakenOnce) {
    JoinBoth();
    // body is a copy, so each call can be given its own number without touching the caller's
    // value.
    const auto act = [&](const std::string& endpoint, std::pair<int, int> cell, Json body, int64_t actionId) {
        body["actionId"] = actionId;
        return Act(alice, endpoint, AtCell(cell, body))["errorCode"].get<int>();
    };
    // 90 is below the potion's 100, so one potion leaves no fatigue. Taken as a new action, the
    // second arrival would be refused with 102; a sprint counted twice would show as 2.
    SetUnit(kAlice, "fatigue = 90");
    for (int arrival = 0; arrival < 2; ++arrival) {
        EXPECT_EQ(act("set_item_action", castle, {{"action", "Sprint"}, {"value", 0}}, 7), 0);
        EXPECT_EQ(act("set_item_action", castle, {{"action", "Stamina"}, {"value", 100}}, 8), 0);
    }
    EXPECT_EQ(Unit(kAlice, "sprint || ',' || fatigue"), "1,0.0") << "each once, and the potion's again not refused";
    // Number 9 is new and makes the second sprint. Number 7 is answered with 0 as well but adds
    // nothing, so the count stays at 2 instead of 3.
    EXPECT_EQ(act("set_item_action", castle, {{"action", "Sprint"}, {"value", 0}}, 9), 0);
    EXPECT_EQ(act("set_item_action", castle, {{"action", "Sprint"}, {"value", 0}}, 7), 0) << "late, after a newer one";
    EXPECT_EQ(Unit(kAlice, "sprint"), "2");

    // A refused action is not taken, and may come again once it is allowed.
    EXPECT_EQ(act("set_item_action", castle, {{"action", "Stamina"}, {"value", 20}}, 10), 102);
    SetUnit(kAlice, "fatigue = 50");
    EXPECT_EQ(act("set_item_action", castle, {{"action", "Stamina"}, {"value", 20}}, 10), 0);
    EXPECT_EQ(Unit(kAlice, "fatigue"), "30.0");

    const auto [step, next] = LandStep(castle, false);
    // The unit is already moving when number 11 arrives again, yet the answer is 0: a known number
    // is recognised before the rule against moving twice applies.
    for (int arrival = 0; arrival < 2; ++arrival) {
        EXPECT_EQ(act("set_user_action", castle, {{"action", "Move"}, {"paths", std::string{step}}}, 11), 0);
    }
    EXPECT_EQ(act("set_user_action", castle, {{"action", "Move"}, {"paths", std::string{step}}}, 12), 101)
        << "a new move while moving";
}

TEST_F(KingdomPlayTest, ALootIsCarriedHomeAndWaitsForItsCooldown) {
    JoinBoth();
    // Leaves the resource inserted below as the sole row, so later reads of kingdom_resources need
    // no filter.
    Sql("DELETE FROM kingdom_resources");
    Sql("DELETE FROM kingdom_structures WHERE guild_id != " + std::to_string(dawnbreak));
    const auto [digit, side] = LandStep(castle, false);
    Sql("INSERT INTO kingdom_resources (season, type, x, y, bonus, remain, total) VALUES (" + std::to_string(season) +
        ", 'Oasis', " + std::to_string(side.first + 0) + ", " + std::to_string(side.second) + ", 5, 200, 200)");
    // Removes any territory from the resource's cell, so that the loot takes place on land no
    // guild holds.
    Sql("DELETE FROM kingdom_structures WHERE x = " + std::to_string(side.first) +
        " AND y = " + std::to_string(side.second));
    SetUnit(kAlice, "x = " + std::to_string(side.first) + ", y = " + std::to_string(side.second));
    const Json loot = AtCell(side, {{"action", "Loot"}, {"paths", ""}});
    // The same request is sent three times, and each time something else decides: no party gives
    // 102, a party gives 0, and the running cooldown gives 101.
    EXPECT_EQ(Act(alice, "set_user_action", loot)["errorCode"], 102) << "without a party";
    GiveParty(kAlice);
    ASSERT_EQ(Act(alice, "set_user_action", loot)["errorCode"], 0);
    // The amount varies from run to run within 10 to 30, so what follows is worked out from the
    // value read here: carrying 24 leaves 176 of the 200.
    const int carried = std::stoi(Unit(kAlice, "food"));
    EXPECT_GE(carried, 10);
    EXPECT_LE(carried, 30);
    EXPECT_EQ(std::stoi(Sql("SELECT remain FROM kingdom_resources").at(0)), 200 - carried);
    EXPECT_EQ(Sql("SELECT log || ':' || code || ':' || info FROM kingdom_logs WHERE log = 'Loot'").at(0),
              "Loot:Attack:Alice>Food>" + std::to_string(carried));
    EXPECT_EQ(Act(alice, "set_user_action", loot)["errorCode"], 101) << "cooling down";

    // Read before the unit comes home, so that the growth of the stock can be measured.
    const double food = std::stod(Sql("SELECT food FROM guilds WHERE id = " + std::to_string(dawnbreak)).at(0));
    SetUnit(kAlice, "x = " + std::to_string(castle.first) + ", y = " + std::to_string(castle.second));
    Sql("INSERT INTO kingdom_structures (season, guild_id, type, status, x, y) VALUES (" + std::to_string(season) +
        ", " + std::to_string(dawnbreak) + ", 'Territory', 'Idle', " + std::to_string(castle.first) + ", " +
        std::to_string(castle.second) + ")");
    // A plain request for data is enough to unload: the unit stands on its guild's territory, and
    // its food goes into the guild's stock.
    Call(alice, "kingdom/get_datas.php", {{"season", 0}});
    EXPECT_EQ(Unit(kAlice, "food"), "0");
    // At least, not exactly, because the guild's stock may grow by other means during the same
    // request.
    EXPECT_GE(std::stod(Sql("SELECT food FROM guilds WHERE id = " + std::to_string(dawnbreak)).at(0)), food + carried);
}

TEST_F(KingdomPlayTest, TheServerOpensTheFightAndReadsOnlyItsResult) {
    JoinBoth();
    // Puts Bob on Alice's cell, within reach of her attack.
    SetUnit(kBob, "x = " + std::to_string(castle.first) + ", y = " + std::to_string(castle.second));
    const int64_t bobsUnit = std::stoll(Unit(kBob, "id"));
    // The two bonuses are what a client might claim; the reply must show the server's own 0.23 and
    // 0 instead of 9 and -9.
    const Json attack = {{"action", "Attack"}, {"targetId", bobsUnit}, {"myBonus", 9}, {"enemyBonus", -9}};
    EXPECT_EQ(Act(alice, "set_attack_action", attack)["errorCode"], 102) << "without a party";
    GiveParty(kAlice);
    // Only whole points of fatigue count against the bonus: 57.9 takes off 0.57. With 0.579 the
    // result would be 0.221, well outside the tolerance of 1e-5.
    SetUnit(kAlice, "fatigue = 57.9");
    const Json items = Act(alice, "set_attack_action", attack)["items"];
    EXPECT_EQ(items["limitTime"], 180);
    // Bob has no entry yet, so his side comes with an empty list of heroes.
    EXPECT_EQ(items["enemyRank"]["heroes"], "[]");
    // Each side's card wears its guild's mark.
    EXPECT_EQ(items["myRank"].value("guildName", ""), "Dawnbreak");
    EXPECT_EQ(items["myRank"].value("guildCode", ""), "N_12");
    EXPECT_EQ(items["enemyRank"].value("guildName", ""), "HollowOak");
    EXPECT_EQ(items["enemyRank"].value("guildCode", ""), "N_40");
    EXPECT_EQ(items["enemyRank"].value("guildLevel", 0), 3);
    // On a running castle of its guild and the territory under it: 0.5 + 0.3 - 0.57; Bob on a foreign castle: 0.
    EXPECT_NEAR(items["myRank"]["battleBonus"].get<double>(), 0.23, 1e-5);
    EXPECT_NEAR(items["enemyRank"]["battleBonus"].get<double>(), 0, 1e-5);
    // Each comparison in the SELECT yields 1 when true, so "Attack11" means fighting, aimed at Bob
    // and chaotic.
    EXPECT_EQ(Unit(kAlice, "status || (target_id = " + std::to_string(bobsUnit) + ") || (chaotic > 0)"), "Attack11");
    EXPECT_EQ(Unit(kBob, "status || (attacker > 0)"), "Idle1") << "the defender only marked";
    EXPECT_EQ(Act(bob, "set_user_action", AtCell(castle, {{"action", "Rest"}, {"paths", ""}}))["errorCode"], 0)
        << "the defender is not fighting";

    // The target may be 0 here because the open fight already says who the opponent is.
    ASSERT_EQ(Act(alice, "set_attack_action", {{"action", "Win"}, {"targetId", 0}})["errorCode"], 0);
    EXPECT_EQ(Unit(kAlice, "status || attacker"), "Idle0");
    EXPECT_EQ(Unit(kBob, "status || attacker"), "Respawn0");
    // One fight writes two rows, the attacker's first, each told from its own side.
    EXPECT_EQ(Sql("SELECT code || ':' || info FROM kingdom_logs ORDER BY id"),
              (std::vector<std::string>{"Attack:Alice>Bob>Win", "Defence:Bob>Alice>Lose"}));
    EXPECT_EQ(Act(alice, "set_attack_action", {{"action", "Lose"}, {"targetId", 0}})["errorCode"], 101)
        << "no fight open";

    // A fight that nobody answers is lost by its time.
    Wait(std::chrono::seconds(600));
    SetUnit(kBob, "x = " + std::to_string(castle.first) + ", y = " + std::to_string(castle.second));
    GiveParty(kBob);
    // No fight is open at this moment, so the Win would have to count at once; now that Bob has a
    // party, it is refused.
    EXPECT_EQ(Act(alice, "set_attack_action", {{"action", "Win"}, {"targetId", bobsUnit}})["errorCode"], 101)
        << "no win at once over a party";
    ASSERT_EQ(Act(alice, "set_attack_action", attack)["errorCode"], 0);
    // One second past the limitTime of 180. The request inside Wait closes the fight, and the
    // attacker who sent no result is the loser.
    Wait(std::chrono::seconds(181));
    EXPECT_EQ(Unit(kAlice, "status"), "Respawn");
    EXPECT_EQ(Sql("SELECT info FROM kingdom_logs ORDER BY id DESC LIMIT 1").at(0), "Bob>Alice>Win");
    // Both fights are in the entries' records: Bob had an entry only for the second.
    EXPECT_EQ(Sql("SELECT player_id || ':' || battle || ':' || win || ':' || lose || ':' || win_streak FROM entries "
                  "WHERE league = 'Kingdom' ORDER BY player_id"),
              (std::vector<std::string>{std::to_string(kAlice) + ":2:1:1:0", std::to_string(kBob) + ":1:1:0:1"}));
}

}  // namespace
}  // namespace server
