/*
 * Checks how a new item is rolled and how its lines grow. Random draws are scripted, so their
 * order is itself part of what is tested: quality, sockets, then a key and a value for each line.
 * Other tests fix the wanted quality or edit a definition, and read the resulting lines. The last
 * one covers the static helpers that turn a stage's slice or rate into a quality, grade and level.
 */
#include "model/ModelFixture.h"

namespace {

using testing::DoubleEq;
using testing::DoubleNear;
using testing::ElementsAre;

using ItemRolls = ModelFixture;

TEST_F(ItemRolls, DrawsComeInOrderQualitySocketsThenEachLine) {
    // Hidden level 250 of 1..499; one socket at a chance of 0.36; then a key and a quality for each line.
    const Random::Script draws{0.5f, 0.35f, 0.37f, 0, 1, 0, 0, 1, 1};
    const Equip gloves(*EquipBase::GetBase("Arm_All_PlateGloves_G2"), 0, Equip::kRoll, Equip::kRoll, "Test");

    // A leftover draw would mean that the constructor skipped a step, which would shift the
    // meaning of the later ones.
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(gloves.hiddenLv, 250);
    // The draw of 0.35 passes the chance of 0.36 and 0.37 fails, so one blank socket follows the
    // three lines. A key draw of 0 takes the first choice and 1 the last.
    EXPECT_THAT(gloves.abilityKeys, ElementsAre("hpMax", "attack", "materialFind", ""));
    // 30 × 2 × 1.025, 40 / 1.25 × 0.725 and 10 × 1.025, in hundredths; the float 1.025 is a little under.
    EXPECT_THAT(gloves.abilityValues, ElementsAre(0.61, 0.23, 0.102, 0));
    EXPECT_EQ(gloves.abilityPointCounts[Ability::PointType::Explore], 1);
    EXPECT_TRUE(gloves.VerifyProperties());
}

TEST_F(ItemRolls, WantedQualityAndSocketsAreCapped) {
    const Equip sword(*EquipBase::GetBase("Wpn_LongSwd_Sword_G2"), 0, 5000, 5, "");
    // Too large a request is cut to the limit of the piece: 5000 becomes 500, five sockets become
    // two, and a skin gets none.
    EXPECT_EQ(sword.hiddenLv, 500);
    EXPECT_EQ(sword.GetBlankSocketCount(), 2);
    EXPECT_EQ(OwnItem("Skin_Knight_Devil_G6", 2)->GetBlankSocketCount(), 0);
}

TEST_F(ItemRolls, ARandomLineAvoidsOtherLinesAndWhatThePieceCannotDo) {
    const auto gloves = OwnItem("Arm_All_PlateGloves_G2");
    ASSERT_THAT(gloves->abilityKeys, ElementsAre("hpMax", "attack", "phyicsRes"));
    EXPECT_THAT(gloves->GetDiceOptionKeys(0), ElementsAre("hpMax"));
    // The line's own key, attack, stays among the choices, while those of the other two lines are
    // left out.
    EXPECT_THAT(gloves->GetDiceOptionKeys(1), ElementsAre("attack", "magicRes", "criDodge", "skillAttack", "coolSpd",
                                                          "attackSpd", "equipFind", "goldFind", "materialFind"));
    EXPECT_EQ(gloves->abilityValues[2], 125) << "a rolled heavy stat grows with the weight";

    const Random::Script draws{0, 0};
    gloves->ThrowDiceOption(1, false, Ability::PointType::Explore);
    // With the wish for the explore type only the finding stats remain, and a draw of 0 takes the
    // first of them. The second draw is for the value.
    EXPECT_EQ(gloves->abilityKeys[1], "equipFind");
}

TEST_F(ItemRolls, LinesGrowWithGradeAndLevel) {
    // Grade 2 has 7 levels, so its promotion is worth 10: 50 × (10 × 0.15 + 1) and 3 + 0.6 × 10.
    const auto sword = OwnItem("Wpn_LongSwd_Sword_G3");
    EXPECT_THAT(sword->abilityValues, ElementsAre(1.25, 0.09));
    for (int level = 0; level < 10; ++level) sword->LevelUp();
    // Ten levels add 0.006 each to the chance, 0.09 + 0.06 = 0.15, while attack is multiplied.
    EXPECT_THAT(sword->calculatedAbilityValues,
                ElementsAre(DoubleNear(1.25 * 2.50001525878906, 1e-12), DoubleEq(0.15)));
    for (int level = 0; level < 10; ++level) sword->LevelUp();
    // Twenty calls were made, but grade 3 ends at level 12 and further ones change nothing.
    EXPECT_EQ(sword->level, 12);
}

TEST_F(ItemRolls, ALineWithoutASeedStaysEmpty) {
    EquipBase::GetPetBase("Fox")->v2 = 0;
    const Equip fox(*EquipBase::GetPetBase("Fox"), 0, 1, 0, "");
    // The first line is still rolled. The second has nothing to start from, so its key stays empty
    // and the fault is reported.
    EXPECT_THAT(fox.abilityKeys, ElementsAre("goldFind", ""));
    EXPECT_THAT(TakeFaults(), ElementsAre("baseValue is Null(equipBase=Fox key=moveSpd)"));
}

TEST_F(ItemRolls, ALinesRateIsItsPlaceInTheRangeOrZeroWithoutOne) {
    const auto sword = OwnItem("Wpn_LongSwd_Sword_G2");
    sword->ChangeOption(0, "attack", 0.41);
    // The value lies 0.06 above the low end of a range 0.15 wide, which makes 0.4. The skin's line
    // has no range to be placed in and gives 0.
    EXPECT_NEAR(sword->GetOptionValueRate(0), 0.06 / 0.15, 1e-9);
    EXPECT_EQ(OwnItem("Skin_Knight_Devil_G6")->GetOptionValueRate(0), 0);
}

TEST_F(ItemRolls, StagesAskForSlicesOfQualityAndLevel) {
    const Random::Script draws{0, 1, 0, 1};
    // One script serves the whole loop, so the cases must stay in step with its draws. Two slices
    // split 1 to 499, and draws of 0 and 1 give the ends of each.
    for (const auto& [slice, hiddenLv] : {std::pair{0, 1}, {0, 248}, {1, 250}, {1, 499}}) {
        EXPECT_EQ(Equip::GetHiddenLvDice(2, slice, 2), hiddenLv);
    }
    // The grades have 7, 12, 17, 22, 27 and 15 levels: 100 in all.
    for (const auto& [rate, grade, level] : {std::tuple{-1.f, 2, 0}, {0.07f, 2, 7}, {0.08f, 3, 1}, {2.f, 7, 15}}) {
        int foundGrade = 0;
        EXPECT_EQ(Equip::LevelByRate(rate, foundGrade), level) << rate;
        EXPECT_EQ(foundGrade, grade) << rate;
    }
}

}  // namespace
