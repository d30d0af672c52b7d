/*
 * Checks how fighters decide when to walk, whom to go for and when they may act, by running the
 * arena for short stretches and reading positions, aggro points and battle logs. The first two
 * tests start the AI by hand; the others call a single decision directly or let a revival set the
 * fighter going. Distances and times are chosen just on either side of a rule's limit, so a
 * changed placement can make a test pass for another reason.
 */
#include "core/app/GameManager.h"
#include "player/stage/BattleLog.h"
#include "support/battle/ArenaFixture.h"

namespace {

using Thinking = ArenaFixture;

TEST_F(Thinking, AHeroMarchesUntilItSeesAnEnemyAndStopsJustInsideItsRange) {
    const Fighter hunter = Place("Hunter", Side::Left, 1);
    const Fighter slime = Place("M01", Side::Right, 12);
    int wakings = 0;
    const Subscription counting = Player::WakeUpCreatureEvent.Subscribe([&](Fighter) { ++wakings; });
    hunter->StartAI(0);
    RunSeconds(1.2);
    // Two units a second for 1.2 seconds lead from 1 to 3.4.
    EXPECT_NEAR(hunter->Position().x, 1 + 2 * 1.2, 0.2);
    EXPECT_FALSE(hunter->targetEnemy);

    ASSERT_TRUE(RunUntil([&] { return Lost(slime) > 0; }));
    // The hunter aims to stop 0.05 inside its range; the tolerance accepts 0.11 inside to 0.01
    // outside.
    EXPECT_NEAR(hunter->Distance(*slime), hunter->creature->normalSkill->rangeCalcurated - 0.05, 0.06);
    const int64_t before = hunter->battleLog->atk;
    hunter->creature->calAbility.attackSpd = 3;
    RunSeconds(2);
    // Three attacks a second make six in two seconds, give or take one cut off by the ends of the
    // stretch.
    EXPECT_NEAR(hunter->battleLog->atk - before, 6, 1);
    EXPECT_EQ(wakings, 1);
}

TEST_F(Thinking, AMonsterWaitsUntilAnEnemyIsWithinOneSection) {
    const Fighter slime = Place("M01", Side::Right, 12);
    const Fighter knight = Place("Knight", Side::Left, 3);
    slime->StartAI(0);
    RunSeconds(1);
    EXPECT_EQ(slime->Position().x, 12);
    // The gap shrinks from 9, where the slime stood still, to 7, where it must attack.
    knight->node().SetPosition(knight->Position() + Vec2{2, 0});
    EXPECT_TRUE(RunUntil([&] { return Lost(knight) > 0; }));
    EXPECT_TRUE(slime->isFlip);
}

TEST_F(Thinking, AggroFallsOffAheadGrowsBehindAndIsForgottenAtDeath) {
    const Fighter slime = Place("M01", Side::Right, 5);
    // Both radii are left out of the gaps, so 1.875 and 3 count from body to body.
    const float bodies = 2 * slime->BodyRadius();
    const Fighter near = Place("Knight", Side::Left, 5 - bodies - 1.875f);
    const Fighter far = Place("Knight", Side::Left, 0);
    const Fighter behind = Place("Knight", Side::Left, 5 + bodies + 3);
    // The 0.2 points are weighted by place: near keeps half, far a thousandth, and behind gets
    // three times as many. The slime is in the list too, yet neither search below may return it.
    for (const Fighter& each : {near, far, behind, slime}) slime->AddAggroPoint(*each, 0.2f, false);
    EXPECT_NEAR(slime->GetAggroPoint(*near), 0.1, 1e-4);
    EXPECT_NEAR(slime->GetAggroPoint(*far), 0.0002, 1e-6);
    EXPECT_NEAR(slime->GetAggroPoint(*behind), 0.6, 1e-4);
    EXPECT_EQ(slime->FindAggro(CreatureSprite::kNoLimit), behind);
    // Behind has the most points but is 3 away, beyond the limit of 2; near, at 1.875, is within
    // it.
    EXPECT_EQ(slime->FindAggro(2), near);

    for (const Fighter& each : {far, behind}) slime->AddAggroPoint(*each, 10000, false);
    EXPECT_EQ(slime->FindAggro(CreatureSprite::kNoLimit), far) << "the first noticed wins a tie";
    far->Die();
    EXPECT_EQ(slime->GetAggroPoint(*far), 0);
}

TEST_F(Thinking, FriendsShareAGrudgeAndLeaveAnEasyKillToOne) {
    const Fighter knight = Place("Knight", Side::Left, 2);
    const Fighter thief = Place("Thief", Side::Left, 1);
    const Fighter goblin = Place("M03", Side::Right, 3);
    const Fighter weakling = Place("M01", Side::Right, 5);
    // One hit point makes the weakling an easy kill, so the knight's going for it must put the
    // thief off.
    weakling->creature->calAbility.hpMax = 1;
    knight->WalkToEnd();
    Hit(goblin, knight);
    EXPECT_GT(thief->GetAggroPoint(*goblin), 0);
    knight->WalkToAttack(weakling);
    EXPECT_EQ(thief->GetAggroPoint(*weakling), -0.5f);
}

TEST_F(Thinking, ACastSlowsTheFieldUntilItIsPerformedOrItsCasterDies) {
    const Fighter wizard = Place("Wizard", Side::Left, 2);
    const Fighter slime = Place("M01", Side::Right, 4);
    const float& speed = field().objectSpeed;
    wizard->Cast(slime);
    EXPECT_FALSE(RunUntil([&] { return speed < 1; }, 0.3)) << "the skill is not ready";

    wizard->creature->RemoveCoolTime();
    wizard->Cast(slime);
    EXPECT_TRUE(RunUntil([&] { return speed < 1; }, 0.1));
    EXPECT_TRUE(RunUntil([&] { return speed == 1; }, 0.7));
    RunSeconds(1);

    wizard->creature->RemoveCoolTime();
    wizard->Cast(slime);
    ASSERT_TRUE(RunUntil([&] { return speed < 1; }, 0.1));
    wizard->Die();
    // No time runs after the death, so dying itself has to restore the speed.
    EXPECT_EQ(speed, 1);
}

TEST_F(Thinking, ARevivedHeroNeedsASecondToComeRound) {
    const Fighter knight = Place("Knight", Side::Left, 2);
    knight->Die();
    RunSeconds(1);
    knight->Resurrect(0.5f, Side::Left);
    EXPECT_EQ(knight->creature->GetHpRate(), 0.5);
    RunSeconds(1);
    // No StartAI is called here: the revival sets the knight walking, but not within its first
    // second.
    EXPECT_EQ(knight->Position().x, 2);
    RunSeconds(0.5);
    EXPECT_GT(knight->Position().x, 2);
}

TEST_F(Thinking, ARushStaysOnTheGroundAndStandsStillWithTheClock) {
    const Fighter knight = Place("Knight", Side::Left, 2);
    knight->Rush({-5, knight->Position().y}, 0.3f, true);
    GameManager::TimePause();
    // The pause outlasts the rush of 0.3 seconds, which would be over by now if it ignored the
    // stopped clock.
    RunSeconds(1);
    GameManager::TimeResume();
    EXPECT_EQ(knight->Position().x, 2);
    RunSeconds(0.4);
    // The goal of -5 lies off the field, so the knight stops where its body touches the edge at 0.
    EXPECT_FLOAT_EQ(knight->Position().x, knight->BodyRadius());
    EXPECT_TRUE(knight->isFlip);
}

}  // namespace
