/*
 * Replays absences of chosen lengths and reads the outcome from the report's lines and from the
 * player's state. PlayFor keeps the lines of its latest run, which CountAttempts then searches by
 * their text, so a change of wording there changes the counts here.
 */
#include "battle/world/OfflineRun.h"

#include "core/net/QZHttpManager.h"
#include "player/Player.h"
#include "support/battle/BattleFixture.h"
#include "support/battle/SideStages.h"

namespace {

class Offline : public BattleFixture {
protected:
    static constexpr double kWeek = 7 * 24 * 3600;

    // Play takes the moment the absence began, hence the subtraction from the server's time.
    void PlayFor(double seconds) { lines = OfflineRun::Play(AddSeconds(QZHttpManager::ServerNow(), -seconds)); }

    /// Every attempt yields gold, in one line.
    int CountAttempts(std::string_view status = "") const {
        return static_cast<int>(std::ranges::count_if(lines, [&](const OfflineRun::Line& line) {
            const auto has = [&](std::string_view part) { return line.text.find(part) != std::string::npos; };
            return has("STAGE") && has("골드") && has(status);
        }));
    }

    static void BecomeVeteran(int topClearStage) {
        player().MoveHero(GiveHero("Knight", 6, 1000), Creature::Type::Battle);
        // Progress is set inside VerifyAction, as the replay test ends by asking VerifyProperties.
        player().VerifyAction([&] { player().topClearStage = topClearStage; });
    }

    std::vector<OfflineRun::Line> lines;
};

TEST_F(Offline, ItReplaysKnownStagesAndThenOnlyEarnsGold) {
    BecomeVeteran(30);
    const size_t items = player().equips.size();
    PlayFor(kWeek);
    // Of the 701 attempts that fit into a week, 30 break through a stage; the other 671 earn gold
    // at stage 31 without clearing it.
    EXPECT_EQ(CountAttempts(), 701);
    EXPECT_EQ(CountAttempts("돌파"), 30);
    EXPECT_EQ(player().topClearStage, 30);
    EXPECT_EQ(field().stageInfo->level, 31);
    EXPECT_GT(player().equips.size(), items);
    EXPECT_TRUE(player().VerifyProperties());
}

TEST_F(Offline, AnAttemptThatDoesNotFitIntoTheAbsenceYieldsNothing) {
    const double gold = player().gold;
    // Twenty seconds are too short for one attempt, so the report may hold summary lines but no
    // gold.
    PlayFor(20);
    EXPECT_EQ(player().gold, gold);
    EXPECT_THAT(lines, testing::Each(testing::Field(&OfflineRun::Line::grade, OfflineRun::kSummaryGrade)));
}

TEST_F(Offline, FailuresAreRememberedOnlyForTheirStage) {
    constexpr double kTwoFailures = 600;
    // The second run at stage 500 adds its two failures to the two before; stage 501 starts again
    // at 2 instead of reaching 6.
    for (const auto& [stage, failures] : {std::pair{500, 2}, {500, 4}, {501, 2}}) {
        GoToStage(stage);
        PlayFor(kTwoFailures);
        EXPECT_EQ(CountAttempts("실패"), 2);
        EXPECT_EQ(platform.preferences.GetInt("BgLastBlockCount"), failures);
    }
}

TEST_F(Offline, ASideFightGoesOnUndisturbed) {
    BecomeVeteran(10);
    const auto dungeon = MakeSideStage(Stage::StageType::WeekDungeon);
    field().StartStage(dungeon);
    PlayFor(kWeek);
    EXPECT_EQ(field().stageInfo, dungeon);
    // The replay moves the player on to stage 11 although the field keeps showing the dungeon.
    EXPECT_EQ(player().stage, 11);
    EXPECT_FALSE(field().battleHeroes.front()->isFellowshipMode);
}

}  // namespace
