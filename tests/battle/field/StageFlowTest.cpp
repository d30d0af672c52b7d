/*
 * Plays stages in a simulated battle and checks what follows their end: which stage is built next,
 * what is paid, logged or saved, and who stands on the field. Most tests end a fight at once with
 * KillAll and then let time run, because the next stage is built only after a delay.
 * RunUntilNextBuild marks that moment, and the player's stage and topClearStage are read after it.
 * Other tests start a side stage directly to look at its clock, its diamonds or its party.
 */
#include "battle/units/CreatureSprite.h"
#include "core/app/GameManager.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "model/DefinitionTables.h"
#include "model/Equip.h"
#include "model/Material.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/Rank.h"
#include "player/stage/StageLog.h"
#include "support/battle/BattleFixture.h"
#include "support/battle/SideStages.h"

namespace {

using Side = Creature::Side;
using StageType = Stage::StageType;

class StageFlow : public BattleFixture {
protected:
    // Watches the first unit of the present stage, whose handle turns false when the unit is
    // destroyed to make way for the next stage. The field must hold at least one unit, and the
    // result is false if no build comes in time.
    bool RunUntilNextBuild() {
        const Handle<CreatureSprite> unit = field().allSprites.front();
        return RunUntil([&] { return !unit; });
    }
};

TEST_F(StageFlow, AHeroWithoutADefinitionStaysBehindAndHoldsNothingUp) {
    // A copy made before the unknown hero joins. It stays the list of usable heroes while the
    // player's own list changes.
    const auto others = player().heroes;
    player().heroes.push_back(std::make_shared<Creature>("Gone", Side::Left, Creature::Type::Battle, 0, 2));
    EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
    field().StartFellowshipStage();
    EXPECT_THAT(field().battleHeroes, testing::UnorderedElementsAreArray(others));
    // The choice is random, so a hundred rolls give a rare empty result the chance to show.
    for (int roll = 0; roll < 100; ++roll) EXPECT_TRUE(EquipBase::GetRandomEquipBase(2, EquipBase::Type::Wpn));

    for (const auto& hero : others) player().MoveHero(hero, Creature::Type::Rest);
    field().StartFellowshipStage();
    // With the usable heroes at rest only the unknown one is left in the battle group, and the
    // stage still runs, with nobody on the left.
    RunSeconds(1);
    EXPECT_EQ(field().GetAllLiveAllyCount(), 0);
    player().MoveHero(others.front(), Creature::Type::Battle);
    // A hero who is moved into battle joins the running stage at once, without a frame in between.
    EXPECT_EQ(field().GetAllLiveAllyCount(), 1);
}

TEST_F(StageFlow, AWinLeadsOnAndALossLeadsBack) {
    KillAll(Side::Right);
    EXPECT_EQ(player().topClearStage, 1);
    ASSERT_TRUE(RunUntilNextBuild());
    EXPECT_EQ(player().stage, 2);

    // The first loss leads from stage 2 back to 1. The second happens on stage 1 and leads to
    // stage 1 again, since there is nothing before it.
    for (int loss = 0; loss < 2; ++loss) {
        KillAll(Side::Left);
        // The end is final: the last enemy's death changes nothing.
        KillAll(Side::Right);
        ASSERT_TRUE(RunUntilNextBuild());
        EXPECT_EQ(player().stage, 1);
    }
    EXPECT_EQ(player().topClearStage, 1);
}

TEST_F(StageFlow, ABossStageIsPaidWhenItsChestOpens) {
    const int level = FirstLevelOf(StageType::StageBoss);
    GoToStage(level);
    KillAll(Side::Right);
    RunSeconds(3.5);
    // After 3.5 seconds the chest is there but still closed, and the stage does not yet count as
    // cleared.
    EXPECT_TRUE(field().IsExistRewardBox());
    EXPECT_EQ(player().topClearStage, 0);

    ASSERT_TRUE(RunUntilNextBuild());
    EXPECT_EQ(player().topClearStage, level);
    EXPECT_EQ(player().stage, level + 1);
    ASSERT_EQ(player().stageLogs.size(), 1u);
    EXPECT_EQ(player().stageLogs[0]->right.size(), 1u) << "only the boss is worth a record";
}

TEST_F(StageFlow, TheSaveAfterABossWaitsForItsLoot) {
    GoToStage(FirstLevelOf(StageType::StageBoss));
    data().serverSaveDateTime = {};
    KillAll(Side::Right);
    // Stops in the frame in which the save is first counted, so the materials must already be with
    // the player by then.
    ASSERT_TRUE(RunUntil([] { return data().saveProgressCount > 0; }, 15));
    EXPECT_TRUE(std::ranges::any_of(player().materials, [](const auto& stock) { return stock.second > 0; }));
}

TEST_F(StageFlow, ABossYieldsTheSameAtASecondTry) {
    const int level = FirstLevelOf(StageType::MiniBoss);
    std::vector<std::vector<int>> grades;
    for (int seed = 1; seed <= 2; ++seed) {
        Random::Seed(seed);
        const auto stage = Stage::CreateStageMiniBoss(level);
        std::vector<std::shared_ptr<Material>> materials;
        // The stage gets pointers to these same objects, so the grades it gives them can be read
        // here after the fight. They start at 0.
        for (int i = 0; i < 20; ++i) materials.push_back(std::make_shared<Material>("01", 0, 1500, ""));
        stage->rewardTreasures.assign(materials.begin(), materials.end());
        field().StartStage(stage);
        KillAll(Side::Right);
        grades.emplace_back();
        for (const auto& material : materials) grades.back().push_back(material->grade);
    }
    // Two different seeds give equal grades, so the loot does not depend on the state of the
    // random generator.
    EXPECT_EQ(grades[0], grades[1]);
    // The twenty grades are not all the same, otherwise the equality above would mean little.
    EXPECT_THAT(grades[0], testing::Contains(testing::Ne(grades[0][0])));
}

TEST_F(StageFlow, ASideFightWinsOverTheStageThatWasWaiting) {
    KillAll(Side::Right);
    // The win has already set the next stage on its way. Three seconds are time enough for it to
    // turn up and push the side fight out.
    field().StartStage(MakeSideStage(StageType::WeekDungeon));
    RunSeconds(3);
    EXPECT_EQ(field().stageInfo->stageType, StageType::WeekDungeon);
}

TEST_F(StageFlow, TheWarpSkipsOneStageButNeverABoss) {
    const auto warp = UpgradeBase::Require("StageWarp");
    warp->customType = warp->valueType = UpgradeBase::ValueType::Pow;
    // Values this high make the warp happen on every win the test counts on. Stage 1 is won, stage
    // 2 is skipped and counted as cleared, and stage 3 is built.
    warp->customPlus = warp->valuePlus = 1000;
    KillAll(Side::Right);
    ASSERT_TRUE(RunUntilNextBuild());
    EXPECT_EQ(player().stage, 3);
    EXPECT_EQ(player().topClearStage, 2);

    const int boss = FirstLevelOf(StageType::MiniBoss);
    // From the stage before a boss a skip would land behind the boss, so the warp has to stop
    // short.
    GoToStage(boss - 1);
    KillAll(Side::Right);
    ASSERT_TRUE(RunUntilNextBuild());
    EXPECT_EQ(player().stage, boss);
}

TEST_F(StageFlow, TheClockRunsThroughAPauseAndEndsTheStageAtExactlyZero) {
    const auto stage = MakeSideStage(StageType::Sky);
    field().StartStage(stage);
    GameManager::TimePause();
    SkipSeconds(5);
    EXPECT_FLOAT_EQ(stage->currentTime, stage->limitTime - 0.01f);

    // Skipping half a second brings the clock from 0.5 to zero. Zero already counts as run out,
    // and the fight is logged as lost.
    stage->currentTime = 0.5f;
    SkipSeconds(0.5);
    EXPECT_TRUE(stage->isEndStage);
    ASSERT_EQ(player().stageLogs.size(), 1u);
    EXPECT_EQ(player().stageLogs[0]->win, 0);
}

TEST_F(StageFlow, OnlyAnArenaFightLostInEarnestDropsADiamond) {
    // When leaves is set the player gives the fight up through DefeatStage, otherwise the whole
    // party is killed. The diamonds are what the player has gained afterwards.
    struct Case {
        StageType type;
        bool leaves;
        double diamonds;
    };
    for (const Case each :
         {Case{StageType::PvP, false, 1}, {StageType::PvP, true, 0}, {StageType::KingdomPvP, false, 0}}) {
        const double before = player().diamond;
        field().StartStage(MakeSideStage(each.type));
        each.leaves ? field().DefeatStage() : KillAll(Side::Left);
        // The count is taken after the return to the fellowship stage, by which time a dropped
        // diamond has reached the player.
        field().StartFellowshipStage();
        EXPECT_EQ(player().diamond - before, each.diamonds) << EnumName(each.type) << each.leaves;
    }
}

TEST_F(StageFlow, ARetryRevivesTheDeadButNotTheRemoved) {
    field().StartStage(MakeSideStage(StageType::WeekDungeon));
    const auto hero = field().leftSideSprites.front();
    // The twin fights beside the hero as a copy of the same creature, so the two differ only in
    // the status set below.
    const auto twin = field().PlaceCreature(hero->creature->SimpleCopy(), {1, 0});
    KillAll(Side::Left);
    twin->creature->status = Creature::Status::Remove;

    field().ResurrectAllHero();
    // The death of the party had ended the stage, and the revival opens it again.
    EXPECT_FALSE(field().stageInfo->isEndStage);
    EXPECT_EQ(hero->creature->GetHpRate(), 1);
    EXPECT_FALSE(twin->IsLive());
}

TEST_F(StageFlow, DebugSkillLevelsStayOffTheRecordedParty) {
    const auto stage = MakeSideStage(StageType::PvP);
    const auto hero = stage->playerRank->heroList.front();
    hero->level = 900;
    // A copy of the levels, to be compared once the stage has been built from this hero.
    const auto levels = hero->skillLevels;
    GameManager::SetDebug(true);
    field().StartStage(stage);
    // Debug mode matters only while the stage is built, so it is switched off at once and does not
    // reach what follows.
    GameManager::SetDebug(false);
    // The unit on the field has the raised level while the recorded hero keeps his own, so the
    // field must fight with a separate creature.
    EXPECT_EQ(field().battleHeroes.front()->skillLevels.at(hero->buffSkill->code), 3);
    EXPECT_EQ(hero->skillLevels, levels);
}

TEST_F(StageFlow, TheCameraFollowsTheFrontUnitWithinTheGround) {
    const Handle<Camera> camera = Camera::Main();
    const auto hero = field().leftSideSprites.front();
    for (const auto& unit : field().allSprites) unit->StopAI();
    // At 20 the camera stands right over the hero. At 37 and at 0 it stops at 33.9 and 3.6, where
    // the ground would otherwise end inside the view.
    for (const auto& [heroX, cameraX] : {std::pair{20.f, 20.f}, {37.f, 33.9f}, {0.f, 3.6f}}) {
        for (const auto& unit : field().leftSideSprites) unit->node().SetPosition({0, 0});
        for (int frame = 0; frame < 60; ++frame) {
            // The place is set anew in each of the 60 frames, which gives the camera two seconds
            // to catch up with a hero who stays put.
            hero->node().SetPosition({heroX, 0});
            RunFrames();
        }
        EXPECT_NEAR(camera->node().Position().x, cameraX, 0.2);
    }
    EXPECT_NEAR(camera->WorldToCanvas(field().node().Position()).y, 973, 0.5);
}

TEST_F(StageFlow, TheDeadFindNothingButOwnedPassivesAlwaysCount) {
    const auto hero = field().battleHeroes.front();
    const double before = field().GetBattleGoldFind();
    hero->calAbility.goldFind += 0.25;
    EXPECT_DOUBLE_EQ(field().GetBattleGoldFind(), before + 0.25);
    const double offence = field().GetBattleOffensivePoint();
    KillAll(Side::Left);
    EXPECT_EQ(field().GetBattleGoldFind(), 0);
    // The offensive points are the same with the party dead, unlike the gold find, which drops to
    // zero.
    EXPECT_EQ(field().GetBattleOffensivePoint(), offence);

    // Looks for any item that has a passive value and whose first option is gold find, so the test
    // does not hang on a certain code.
    const auto row = std::ranges::find_if(DefinitionTables::equipBases, [](const auto& each) {
        return each.second->passive > 0 && each.second->op1 == "goldFind";
    });
    ASSERT_NE(row, DefinitionTables::equipBases.end());
    const auto item = GiveEquip(row->first);
    // The party is still dead, so the whole gold find comes from the owned item. Its first option
    // is the first of the calculated values.
    EXPECT_EQ(field().GetBattleGoldFind(), item->calculatedAbilityValues[0]);
}

}  // namespace
