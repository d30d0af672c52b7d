/*
 * Checks how buffs are accepted, refused, stacked and ended, using a knight as the source and a
 * slime as the usual victim. Afflict puts a skill's buff on the slime without a blow, so its
 * effect can be seen apart from damage. The results are read from the creature's buff list and
 * status and from the effects on show. Time moves forward only through the Run calls, so buffs
 * added in a row share the same moment.
 */
#include "engine/base/Random.h"
#include "support/battle/ArenaFixture.h"

namespace {

class Buffs : public ArenaFixture {
protected:
    /// Gives the slime a skill's buff, with every chance succeeding.
    void Afflict(const std::string& code) {
        // A named local, so that the scripted rolls are still in place while AddBuff draws its
        // chances.
        const Random::Script lucky{0, 0, 0};
        slime->AddBuff(*knight, *SkillOf(knight, code));
    }
    // The buff must be on the slime, as the result of FindBuff is used without a check.
    float Remaining(BuffType type) const { return slime->creature->FindBuff(type)->remainTime; }

    const Fighter knight = Place("Knight", Side::Left, 3);
    const Fighter slime = Place("M01", Side::Right, 3.6f);
};

TEST_F(Buffs, EachStunIsShorterThanTheLastButNeverUnderHalfASecond) {
    // A specialRes of 300 halves the duration, as the next expectation shows.
    slime->creature->calAbility.specialRes = 300;
    Afflict("Charge");
    EXPECT_FLOAT_EQ(Remaining(BuffType::Stun), SkillOf(knight, "Charge")->buffTime / 2);
    const float first = Remaining(BuffType::Stun);
    Afflict("Charge");
    EXPECT_LT(Remaining(BuffType::Stun), first);
    // Twelve stuns in all bring the duration down to the floor of 0.5 s. The slime is therefore
    // still stunned after 0.2 s and free after 0.7 s, with one effect on show however many stuns
    // came.
    for (int i = 0; i < 10; ++i) Afflict("Charge");
    EXPECT_EQ(Remaining(BuffType::Stun), 0.5f);

    RunSeconds(0.2);
    EXPECT_EQ(slime->creature->status, Status::Stun);
    EXPECT_EQ(CountShown("StunEffect"), 1);
    RunSeconds(0.5);
    EXPECT_NE(slime->creature->status, Status::Stun);
    EXPECT_EQ(CountShown("StunEffect"), 0);
}

TEST_F(Buffs, AShieldKeepsItsHolderOnTheGroundAndBreaksInsteadOfAStun) {
    Afflict("ShieldUp");
    Afflict("Quake");
    RunSeconds(0.2);
    EXPECT_EQ(slime->creature->status, Status::Idle);
    // The stun uses up the shield and does not take hold itself, so no buff is left at all.
    Afflict("Charge");
    EXPECT_TRUE(slime->creature->buffs.empty());
    EXPECT_EQ(CountShown("ShieldEffect"), 0);
}

TEST_F(Buffs, AWorldBossCannotBeControlledButCanBeWounded) {
    const Fighter golem = Place("HellGolem", Side::Right, 6);
    for (const char* code : {"Charge", "Quake", "Rockfall", "Bewitch", "Wound"}) {
        golem->AddBuff(*knight, *SkillOf(knight, code));
    }
    RunSeconds(0.5);
    // Of the five skills just the wound is stored. The four refused ones account for the four
    // texts, and the unchanged x shows that nothing pushed the boss.
    EXPECT_EQ(golem->creature->buffs.size(), 1u);
    EXPECT_GT(BuffValue(golem, BuffType::Wound), 0);
    EXPECT_EQ(golem->Position().x, 6);
    EXPECT_EQ(CountShown("DamageText"), 4);
}

TEST_F(Buffs, EnduranceCleansesAndThenShrugsOffWhatIsHarmful) {
    for (const char* code : {"Wound", "DaggerOfCronos", "Charge", "Bewitch", "Judgment"}) Afflict(code);
    RunFrames(2);
    EXPECT_LT(slime->creature->coolSpdRate, 1);
    // Endurance removes the wound, the slowed cooldown, the stun and the confusion, but Judgment
    // stays. The wound that follows is refused, and enemySide is back to Left.
    Afflict("Endurance");
    Afflict("Wound");
    EXPECT_THAT(slime->creature->buffs,
                testing::ElementsAre(testing::Key(BuffType::Judgment), testing::Key(BuffType::Endurance)));
    EXPECT_EQ(slime->creature->enemySide, Side::Left);
    EXPECT_EQ(slime->creature->coolSpdRate, 1);
}

TEST_F(Buffs, StacksStopAtTheirCapAndDoNotRenewTheTime) {
    Afflict("Wound");
    RunSeconds(1);
    const float remaining = Remaining(BuffType::Wound);
    // No time runs during these fifty wounds, so the remaining time can be compared exactly: a
    // renewal would raise it.
    for (int i = 0; i < 50; ++i) Afflict("Wound");
    EXPECT_EQ(BuffValue(slime, BuffType::Wound), 0.5);
    EXPECT_EQ(Remaining(BuffType::Wound), remaining);
}

TEST_F(Buffs, RevengeNeedsAWoundAndNoBuffWorksAtLevelZero) {
    // Neither attempt may leave a buff, so the one check at the end covers both.
    Afflict("Revenge");
    const auto unlearnt = SkillOf(knight, "Wound");
    unlearnt->level = 0;
    slime->AddBuff(*knight, *unlearnt);
    EXPECT_TRUE(slime->creature->buffs.empty());
}

TEST_F(Buffs, AShockStopsAUnitAndKeepsItsTintThroughHits) {
    slime->StartAI(0);
    // The shock has to arrive in the middle of an attack, to show that it breaks the attack off.
    // The hit after it would tint the body differently if the shock colour gave way.
    ASSERT_TRUE(RunUntil([&] { return slime->creature->status == Status::Attack; }));
    Afflict("ElectricShock");
    Hit(knight, slime);
    RunSeconds(0.9);
    EXPECT_EQ(slime->GetBodyColor(), CreatureSprite::shockColor);
    EXPECT_EQ(Lost(knight), 0);
    EXPECT_TRUE(RunUntil([&] { return Lost(knight) > 0; }, 1));

    // At a hugeRate of 1.8 the same shock does not take hold.
    slime->creature->hugeRate = 1.8f;
    Afflict("ElectricShock");
    EXPECT_FALSE(slime->isShock);
}

TEST_F(Buffs, AConfusedUnitTurnsOnItsFriendsUntilItComesRound) {
    const Fighter other = Place("M02", Side::Right, 4.4f);
    slime->StartAI(0);
    Afflict("Bewitch");
    // The confusion still holds at 3.9 s, with the friend hurt and the knight untouched; within
    // three more seconds the slime is back to striking the knight.
    RunSeconds(3.9);
    EXPECT_GT(Lost(other), 0);
    EXPECT_EQ(Lost(knight), 0);
    EXPECT_TRUE(RunUntil([&] { return Lost(knight) > 0; }, 3));
}

TEST_F(Buffs, AStunOutlastsTheConfusionThatEndsDuringIt) {
    Afflict("Bewitch");
    Afflict("Charge");
    // Ending the confusion must not reset the status while the stun is still running.
    slime->RemoveBuff(BuffType::Confuse);
    RunSeconds(1);
    EXPECT_EQ(slime->creature->status, Status::Stun);
}

TEST_F(Buffs, TheyRunInFieldTime) {
    Afflict("Judgment");
    const float full = Remaining(BuffType::Judgment);
    // A cast slows the field to a twentieth, so two seconds take 2 * 0.05 = 0.1 off the buff.
    field().StartCast(knight);
    RunSeconds(2);
    EXPECT_NEAR(full - Remaining(BuffType::Judgment), 0.1, 0.01);
}

}  // namespace
