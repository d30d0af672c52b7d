/*
 * Plays world boss gates through the server's endpoints: a report may open a gate, a start lets a
 * player fight, an end hands in the share of bosses killed, and the list and the ranks show the
 * outcome. The tests move the fixture's `now` instead of waiting, so a gate's day passes at once.
 * Alice is usually the finder and bob the other fighter. A derived fixture adds computer fighters
 * from a content file, and the winner's draw is also tested directly, without a server.
 */
#include "server/ServerFixture.h"
#include "server/endpoints/WorldBosses.h"

namespace server {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

class WorldBossTest : public ServerFixture {
protected:
    // Bob's stage 100 lies below the default gate level of 400, so a test in which he is to fight
    // must save a higher stage first.
    WorldBossTest() {
        LogIn(alice);
        LogIn(bob);
        Save(bob, Player({{"topClearStage", 100}}));
    }

    Json Discover(Client& client, int grade, int level = 400) {
        return Call(client, "set_world_boss_info.php", {{"type", 5}, {"grade", grade}, {"level", level}});
    }
    /// Tries a second at a time until a gate opens.
    int64_t Find(Client& client, int grade, int level = 400) {
        // Only success ends the loop. The id is taken from the first gate listed, which is sure to
        // be the new one only while the client has no other on its list.
        for (;;) {
            now = now.load() + seconds(1);
            if (Discover(client, grade, level)["errorCode"] == 0) return Listed(client)["worldBossInfos"][0]["id"];
        }
    }
    Json Listed(Client& client) { return Call(client, "get_world_boss_infos.php")["items"]; }
    int Start(Client& client, int64_t gate) {
        return Call(client, "set_world_boss_rank.php", {{"type", "start"}, {"infoId", gate}})["errorCode"];
    }
    // `killRate` is Json rather than a number so that a test can also send a value of the wrong
    // type, such as the text "1".
    int End(Client& client, int64_t gate, const Json& killRate) {
        return Call(client, "set_world_boss_rank.php",
                    {{"type", "end"}, {"infoId", gate}, {"killRate", killRate}})["errorCode"];
    }
    Json Ranks(Client& client, int64_t gate, const char* endpoint = "get_world_boss_ranks.php") {
        return Call(client, endpoint, {{"infoId", gate}})["items"]["worldBossRanks"];
    }
};

TEST_F(WorldBossTest, AReportOpensAGateOneTimeInFourAndTheFinderStandsOnItAtOnce) {
    int found = 0;
    // Eight hours apart, so that no day's bound ever stops a find.
    for (int report = 0; report < 400; ++report) {
        now = now.load() + hours(8);
        found += Discover(alice, 9)["errorCode"] == 0;
    }
    // One in four of 400 reports is 100. The standard deviation is the root of 400 * 0.25 * 0.75,
    // about 8.7, so the margin of 25 is nearly three of them.
    EXPECT_NEAR(found, 100, 25);

    // The older gates have gone from the list.
    now = now.load() + hours(49);
    // A gate is open for 24 hours and listed for 24 more, so after 49 hours even one from the last
    // report has gone and this one stands alone.
    Find(alice, 9);
    const Json listed = Listed(alice);
    ASSERT_EQ(listed["worldBossInfos"].size(), 1);
    const Json& gate = listed["worldBossInfos"][0];
    EXPECT_EQ(gate["equipGrade"], 7) << "the grade is capped";
    EXPECT_EQ(gate["limitLevel"], 400);
    EXPECT_EQ(gate["finder"], 150001);
    ASSERT_EQ(listed["worldBossRanks"].size(), 1);
    EXPECT_EQ(listed["worldBossRanks"][0]["point"], 1000) << "the finder's points";
    // The ranks in this list are the caller's own: bob sees the gate's finder in none of them, and
    // has not fought himself.
    EXPECT_EQ(Listed(bob)["worldBossRanks"].size(), 0);
    // Too high a grade is lowered, as 9 became 7, but a grade of 0 is refused.
    EXPECT_EQ(Discover(alice, 0)["errorCode"], 400);
}

TEST_F(WorldBossTest, StartsAndEndsAreRefusedByTheGatesStateAndTheirCaller) {
    const int64_t gate = Find(alice, 5);
    // The calls are made while the array is filled, and a braced list is evaluated from left to
    // right. Alice's start thus comes before her bad ends, which are refused for their value and
    // not for want of a start. Moving a row changes what the later ones meet, and `expected` goes
    // by position.
    const std::pair<const char*, int> cases[] = {
        {"below the gate's stage", Start(bob, gate)},
        {"the finder below it", Start(alice, gate)},
        {"an end without a start", End(bob, gate, 0.5)},
        {"an unknown gate", Start(alice, gate + 1)},
        {"more than a whole boss", End(alice, gate, 1.5)},
        {"less than nothing", End(alice, gate, -0.1)},
        {"no number", End(alice, gate, "1")},
    };
    const int expected[] = {104, 0, 0, 102, 400, 400, 400};
    for (size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(cases[index].second, expected[index]) << cases[index].first;
    }
    EXPECT_EQ(Ranks(alice, gate)[0]["killRate"], 0) << "no refused end was taken";

    // The start from above is still open here, so only the gate's age can refuse the end.
    now = now.load() + hours(24);
    EXPECT_EQ(End(alice, gate, 0.5), 102) << "the fight of a closed gate is void";
    EXPECT_EQ(Start(alice, gate), 102);
    // That makes 47 hours since the find, and the next step 48, where the listing ends.
    now = now.load() + hours(23);
    EXPECT_EQ(Listed(alice)["worldBossInfos"].size(), 1) << "an ended gate stays listed for a day";
    now = now.load() + hours(1);
    EXPECT_EQ(Listed(alice)["worldBossInfos"].size(), 0);
}

TEST_F(WorldBossTest, EachStartTakesOneResultAndTheLastKillDrawsTheWinner) {
    const int64_t gate = Find(alice, 1);
    // Stage 500 is above the gate's level of 400, so bob may start now.
    Save(bob, Player({{"topClearStage", 500}}));
    ASSERT_EQ(Start(alice, gate), 0);
    EXPECT_EQ(End(alice, gate, 0.7), 0);
    // The repeat is answered with 0 like the first, but not added: the rate below is 0.7 and not
    // 1.4.
    EXPECT_EQ(End(alice, gate, 0.7), 0) << "a repeated result";
    const Json standing = Listed(alice)["worldBossRanks"][0];
    EXPECT_EQ(standing["killRate"], 0.7);
    EXPECT_EQ(standing["battle"], 1);
    // The finder's 1000 points and 17 for this fight.
    EXPECT_EQ(standing["point"], 1017);

    // The lowest grade is 4, whose gate falls after sixteen bosses.
    for (int fight = 0; fight < 15; ++fight) {
        ASSERT_EQ(Start(bob, gate), 0);
        ASSERT_EQ(End(bob, gate, 1), 0);
    }
    // Alice's 0.7 and bob's 15 make 15.7 of 16; her next 0.3 closes the gate.
    EXPECT_FALSE(Listed(bob)["worldBossInfos"][0]["isCompleted"]);
    ASSERT_EQ(Start(alice, gate), 0);
    ASSERT_EQ(End(alice, gate, 0.3), 0);
    // A start on the closed gate gives 102, but a result that was already taken is still
    // confirmed, so a client may send it again when it missed the answer.
    EXPECT_EQ(End(alice, gate, 0.3), 0) << "the result that closed the gate, sent again";
    const Json ended = Listed(bob)["worldBossInfos"][0];
    EXPECT_TRUE(ended["isCompleted"]);
    EXPECT_EQ(Listed(alice)["worldBossRanks"][0]["killRate"], 1) << "and taken once";
    // The draw may fall on either fighter, as both have kills: 1 for alice and 15 for bob.
    EXPECT_THAT(ended["winnerId"].get<int64_t>(), testing::AnyOf(150001, 150002));
    EXPECT_EQ(Start(bob, gate), 102);

    const Json ranks = Ranks(bob, gate);
    EXPECT_EQ(ranks[0]["playerId"], 150002) << "most kills first";
    const Json draw = Ranks(bob, gate, "get_world_boss_ranks_simple.php");
    EXPECT_TRUE(std::ranges::any_of(draw, [&](const Json& rank) { return rank["playerId"] == ended["winnerId"]; }));
}

TEST_F(WorldBossTest, ANicknameChosenAfterTheFightIsTheNameThatTheGateShows) {
    const int64_t gate = Find(alice, 5);
    Save(alice, Player({{"topClearStage", 500}}));
    ASSERT_EQ(Start(alice, gate), 0);
    ASSERT_EQ(End(alice, gate, 0.5), 0);
    // The new name comes after both the find and the result, so a name copied at either moment
    // would still be the old one.
    ASSERT_EQ(Call(alice, "set_player_name.php", {{"userName", "Alicia"}})["errorCode"], 0);
    EXPECT_EQ(Ranks(bob, gate)[0]["userName"], "Alicia");
    EXPECT_EQ(Listed(alice)["worldBossInfos"][0]["finderName"], "Alicia");
}

class ComputerFightersTest : public WorldBossTest {
protected:
    ComputerFightersTest() {
        const Json party = {
            {"power", 100}, {"offensivePoint", 100}, {"defencePoint", 100}, {"heroes", "[]"}, {"equips", "[]"}};
        // The parties are written before the restart so that the new server finds them when it
        // starts.
        WriteContent("world/parties.json", Json({{"parties", {party}}, {"names", {"Aldo", "Brina"}}}).dump());
        Restart();
        LogIn(alice);
        Save(alice, Player({{"topClearStage", 800}}));
    }
};

TEST_F(ComputerFightersTest, AComputerFindsAGateADayAndTheyFillFourFifthsOfItOverItsDay) {
    const Json gates = Listed(alice)["worldBossInfos"];
    ASSERT_EQ(gates.size(), 1);
    const Json& gate = gates[0];
    const int64_t id = gate["id"];
    const double total = gate["total"];
    EXPECT_LT(gate["finder"].get<int64_t>(), 150000);
    // The best stage then was bob's 100, saved by the base fixture, and three quarters of it are
    // 75. Alice's 800 was saved later and would have given 600.
    EXPECT_EQ(gate["limitLevel"], 75) << "three quarters of the best stage cleared when it was found";
    // Fetches the list anew each time and picks by id, because a second gate joins it later. If
    // the gate were gone, the null returned would make `get<double>()` throw.
    const auto gateNow = [&] {
        const Json all = Listed(alice)["worldBossInfos"];
        for (const Json& listed : all) {
            if (listed["id"] == id) return listed;
        }
        return Json();
    };

    now = now.load() + hours(12);
    // Half of the day has passed, so half of the four fifths is due: of a total of 16, that would
    // be 6.4.
    EXPECT_NEAR(gateNow()["killRate"].get<double>(), 0.4 * total, 0.2);
    now = now.load() + hours(14);
    EXPECT_EQ(Listed(alice)["worldBossInfos"].size(), 2) << "another gate on the next day";
    // At 26 hours the gate's day is over and the computers' whole share is in, 12.8 of 16.
    EXPECT_NEAR(gateNow()["killRate"].get<double>(), 0.8 * total, 0.5);
    EXPECT_FALSE(gateNow()["isCompleted"]) << "the rest is left for the humans, who are too late here";
}

TEST(WorldBossDraw, EachKillIsOneTicketAndNoKillsDrawNobody) {
    int first = 0;
    constexpr int kDraws = 4000;
    // The seeds are fixed, so the tolerance never meets fresh chance. Player 7 holds 30 of the 40
    // tickets, which is 0.75.
    for (uint32_t seed = 0; seed < kDraws; ++seed)
        first += WorldBosses::DrawWinner({{7, 30}, {8, 10}, {9, 0}}, seed) == 7;
    EXPECT_NEAR(static_cast<double>(first) / kDraws, 0.75, 0.03);
    // An id of 0 stands for no winner.
    EXPECT_EQ(WorldBosses::DrawWinner({}, 1), 0);
    EXPECT_EQ(WorldBosses::DrawWinner({{7, 0}, {8, 0}}, 1), 0);
}

}  // namespace
}  // namespace server
