/*
 * Lets whole fights run by themselves, one for each kind of stage and world boss, and checks that
 * each is won and paid exactly once. MakeStage turns the test's parameter into a stage, and two
 * subscriptions count the events for that stage alone. Two further fixtures talk to a server, to
 * see that the fight logs get sent and that a world boss gate opens after the right dungeon.
 */
#include "battle/loot/WorldBossGate.h"
#include "battle/units/CreatureSprite.h"
#include "player/Player.h"
#include "player/stage/StageLog.h"
#include "support/battle/ScriptedBattleFixture.h"
#include "support/battle/SideStages.h"

namespace {

using StageType = Stage::StageType;

// In simulated seconds. A fight that has not ended by then fails the test.
constexpr double kLongestFight = 300;

/// A stage type, or the code of a world boss.
class WholeFight : public BattleFixture, public testing::WithParamInterface<std::string> {
protected:
    // A name that is no stage type, such as HellGolem, is taken as the code of a world boss. Types
    // up to StageBoss in the order of the enum come from the player's own road, at their first
    // level, and later ones are side stages.
    static std::shared_ptr<Stage> MakeStage() {
        const auto type = ParseEnum<StageType>(GetParam());
        if (!type) return Stage::CreateWorldBossStage(20, 2, 2, GetParam());
        return *type <= StageType::StageBoss ? player().GetStage(FirstLevelOf(*type)) : MakeSideStage(*type);
    }
};

TEST_P(WholeFight, IsWonByAStrongPartyAndPaidOnce) {
    for (const auto& hero : player().GetHeroes(Creature::Type::Battle)) player().MoveHero(hero, Creature::Type::Rest);
    for (const char* code : {"Knight", "Berserker", "Wizard", "Healer"}) {
        player().MoveHero(GiveHero(code, 6, 500), Creature::Type::Battle);
    }
    const std::shared_ptr<Stage> stage = MakeStage();
    // The next stage may be won and paid during the wait at the end, so both counters compare the
    // stage and ignore others.
    int victories = 0;
    int payments = 0;
    const Subscription won = Player::VictoryStageEvent.Subscribe([&](auto each) { victories += each == stage; });
    const Subscription paid = Player::RewardedStageEvent.Subscribe([&](auto each) { payments += each == stage; });

    field().StartStage(stage);
    ASSERT_TRUE(RunUntil([&] { return stage->isEndStage; }, kLongestFight));
    EXPECT_EQ(field().GetAllLiveEnemyCount(), 0) << "after " << stage->time << " s";
    // Leaves time for a chest to open and for a second payment to show itself.
    RunSeconds(10);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(payments, 1);
    EXPECT_FALSE(field().IsExistRewardBox());
    // In the order of the enum, types from StageBoss on leave a log and those before it leave
    // none.
    EXPECT_EQ(player().stageLogs.size(), stage->stageType >= StageType::StageBoss ? 1u : 0u);
}

// Each parameter also ends the name of its test, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Stages, WholeFight,
                         testing::Values("Normal", "MiniBoss", "StageBoss", "PetDungeon", "TreasureDungeon",
                                         "WeekDungeon", "PvP", "Sky", "KingdomPvP", "HellGateKeeper", "HellGoldDragon",
                                         "HellGolem"),
                         [](const auto& each) { return each.param; });

using OnlineFight = OnlineBattleFixture;

TEST_F(OnlineFight, StatisticsLeaveTheQueueOnceTheServerHasThem) {
    for (int fight = 0; fight < 2; ++fight) {
        field().StartStage(MakeSideStage(StageType::WeekDungeon));
        field().DefeatStage();
    }
    // No frame has run since the fights, so both logs are still waiting to be sent.
    ASSERT_EQ(player().stageLogs.size(), 2u);
    EXPECT_TRUE(RunUntil([] { return player().stageLogs.empty(); }));
}

using ScriptedFight = ScriptedBattleFixture;

TEST_F(ScriptedFight, OnlyAHardHiddenDungeonOpensAWorldBossGate) {
    // The reply is ready for both grades, so a missing gate at grade 3 is not due to the server.
    replies["set_world_boss_info.php"] = R"({"errorCode": 0, "items": {"bossCode": "HellGolem"}})";
    // The lower grade goes first, as a gate left over from the higher one would be found again.
    for (const int grade : {3, 4}) {
        field().StartStage(Stage::CreateTreasureDungeonStage(200, grade, EquipDice::Type::Arm));
        KillAll(Creature::Side::Right);
        RunSeconds(1);
        EXPECT_EQ(bool(field().effectTransform->GetInChildren<WorldBossGate>()), grade == 4);
    }
}

}  // namespace
