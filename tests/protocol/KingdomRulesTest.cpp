/*
 * Checks the kingdom rules for battle bonuses, travel time and visibility against worked cases.
 * Two tests walk tables of inputs and expected results, and a failure prints the row that caused
 * it.
 */
#include <gmock/gmock.h>

#include "protocol/GuildRanks.h"
#include "protocol/KingdomRules.h"

namespace protocol {
namespace {

TEST(KingdomRules, TheBattleBonusAddsItsPartsAndKeepsTheTowersByTheirGuildsFood) {
    struct Case {
        const char* what;
        BonusGround ground;
        int towers;
        float sum;
    };
    const Case cases[] = {
        {"a member on its castle, two towers, tired",
         {.rank = GuildRank::kMember, .onCastle = true, .watchTowers = 2, .guildFood = 1, .fatigue = 57.9},
         2,
         0.5f + 0.4f - 0.57f},
        {"the towers' guild has less than a turn's food",
         {.rank = GuildRank::kMember, .onCastle = true, .watchTowers = 2, .guildFood = 0.9, .fatigue = 57.9},
         0,
         0.5f - 0.57f},
        {"a master on its territory", {.rank = GuildRank::kMaster, .onTerritory = true}, 0, 0.3f + 0.3f},
        {"twelve towers count as ten", {.rank = GuildRank::kOfficer, .watchTowers = 12, .guildFood = 40}, 10, 2.1f},
        {"worn out", {.rank = GuildRank::kSubMaster, .fatigue = 100}, 0, 0.2f - 1},
    };
    for (const auto& [what, ground, towers, sum] : cases) {
        const BattleBonus bonus = BattleBonusOf(ground);
        EXPECT_EQ(bonus.watchTowers, towers) << what;
        EXPECT_NEAR(bonus.Sum(), sum, 1e-6) << what;
    }
}

TEST(KingdomRules, AStepTakesTheTilesTimeAndADiagonalOneRootTwoTimesItInWholeSeconds) {
    EXPECT_EQ(StepSeconds(60, false), 60);
    // 60 * 1.414 is 84.85 and 90 * 1.414 is 127.28, and both are cut down, not rounded.
    EXPECT_EQ(StepSeconds(60, true), 84);
    EXPECT_EQ(StepSeconds(90, true), 127);
}

TEST(KingdomRules, SightReachesThreeCellsInAStraightLineAndViewThreeStepsAlongTheAxes) {
    struct Case {
        int dx, dy;
        bool withinSight, inView;
    };
    // The cell 2,2 tells the two rules apart: it is 2.83 away in a straight line but four steps
    // along the axes.
    const Case cases[] = {{3, 0, true, true},  {0, -3, true, true},  {2, 2, true, false},
                          {2, -1, true, true}, {3, 1, false, false}, {-4, 0, false, false}};
    for (const auto& [dx, dy, withinSight, inView] : cases) {
        EXPECT_EQ(IsWithinSight(dx, dy), withinSight) << dx << "," << dy;
        EXPECT_EQ(IsInView(dx, dy), inView) << dx << "," << dy;
    }
}

}  // namespace
}  // namespace protocol
