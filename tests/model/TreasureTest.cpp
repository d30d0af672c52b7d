/*
 * Checks the rolls behind item, material, jewel and rune drops by replacing the random draws with
 * scripted ones. With runs a roll under such a script and fails if draws are left over, so a test
 * fixes the number and order of draws as well as the result. Values just either side of a
 * threshold pin down the chances, and an empty script shows that a stored result is not rolled
 * again.
 */
#include "model/EquipDice.h"
#include "model/GradeBox.h"
#include "model/ModelFixture.h"
#include "model/RuneDice.h"

namespace {

using testing::ElementsAre;

using Drops = ModelFixture;

/// Runs a roll that must use up exactly these draws.
template <class Roll>
auto With(std::initializer_list<float> shares, Roll roll) {
    const Random::Script draws(shares);
    // The result is kept by value, so it can be returned after the check on what the roll left
    // unused.
    const auto result = roll();
    EXPECT_EQ(draws.Remaining(), 0u);
    return result;
}

// A draw passes when it is no greater than the chance, and passing the drop chance gives grade 2.
// From there 1 and 1 pass the first two rungs to grade 4, 0.104 misses 0.1038 and stays there, and
// 0.103 passes to grade 5, where 0.145 misses 0.1444 and 0.144 reaches grade 6.
TEST_F(Drops, TheGradeLadderClimbsWhileTheDrawsAllow) {
    // Stage 5000 counts as 2000, and a find of 10 as 7.374: the rungs are 18.4, 1.124, 0.1038 and 0.1444.
    const auto hero = [] { return EquipBase::GetRandomGrade(5000, 10, 0.5); };
    EXPECT_EQ(With({0.51f}, hero), 0);
    EXPECT_EQ(With({0.5f, 1, 1, 0.104f}, hero), 4);
    EXPECT_EQ(With({0.5f, 1, 1, 0.103f, 0.145f}, hero), 5);
    EXPECT_EQ(With({0.5f, 1, 1, 0.103f, 0.144f}, hero), 6);

    // For a servant at stage 100 they start with 0.06 and 0.032.
    const auto servant = [] { return EquipBase::GetRandomGrade(100, 0, 1, true); };
    EXPECT_EQ(With({1, 0.061f}, servant), 2);
    EXPECT_EQ(With({1, 0.059f, 0.033f}, servant), 3);
}

TEST_F(Drops, AnItemDropIsRolledOnceAndMostlyForTheParty) {
    OwnHero("Wizard");
    EquipDice drop(EquipDice::Type::Wpn, 3, 1, 700, "Nor");
    const auto item = With({0.69f, 0, 0, 0, 0}, [&] { return drop.GetEquip(); });
    EXPECT_EQ(item->code, "Wpn_Staff_Staff_G3");
    EXPECT_EQ(item->hiddenLv, 700);
    // The empty script and the pointer comparison show that the drop keeps the item it made first.
    EXPECT_EQ(With({}, [&] { return drop.GetEquip(); }), item);

    // GetEquipBase draws afresh although the drop already holds an item. The result is a LongSwd
    // weapon, which the Wizard, the one hero owned, cannot use.
    EXPECT_EQ(With({0.71f, 0.15f, 0}, [&] { return drop.GetEquipBase(); })->line, "Saber") << "for the second class";
    drop.type = EquipDice::Type::MeleeWpn;
    EXPECT_EQ(With({0, 1}, [&] { return drop.GetEquipBase(); })->line, "Sword") << "for a class that is not owned";
}

TEST_F(Drops, AFailedItemDropStillDrawsItsType) {
    EquipDice drop(EquipDice::Type::Random, 0, 0.1f, 1, "");
    // 0.2 misses the chance of 0.1, yet the second draw is still used up, so later draws keep
    // their place in the sequence.
    EXPECT_EQ(With({0.2f, 0}, [&] { return drop.GetEquip(); }), nullptr);
}

TEST_F(Drops, ABossPrefersItemsThatServeItsRole) {
    const auto draw = [](Ability::PointType role) {
        // Both calls use the same draw, so the role alone decides between the two grade 3 LongSwd
        // weapons.
        return With({0}, [&] { return EquipBase::GetRandomEquipBase(3, EquipBase::Type::Wpn, "Knight", role); })->line;
    };
    EXPECT_EQ(draw(Ability::PointType::Attack), "Sword");
    EXPECT_EQ(draw(Ability::PointType::Defence), "Saber");

    using enum EquipBase::Type;
    std::vector types{Skin, Pet};
    // The list of types is changed by the call: Skin has no row of grade 4 and is struck out,
    // leaving Pet.
    With({0, 1, 0.15f, 0}, [&] { return EquipBase::GetRandomEquipBase(4, types); });
    EXPECT_THAT(types, ElementsAre(Pet));
}

TEST_F(Drops, OnlyGoldGrowsWithTheFindAndOnlyOnce) {
    battle.find = 0.5;
    Jewel gold(Jewel::Type::Gold, 100), books(Jewel::Type::HeroBook, 100);
    // Gold is rolled twice on purpose: 100 becomes 150, and a second growth would make it 225.
    for (Jewel* jewel : {&gold, &gold, &books}) jewel->Dice(Treasure::kPartyFind);
    EXPECT_EQ(gold.GetTitle(), "150 골드");
    EXPECT_EQ(books.count, 100);
    EXPECT_EQ(Jewel(Jewel::Type::PetPiece, "Fox", 3).GetTitle(), "Fox 조각 3개");
}

TEST_F(Drops, OnlyEqualThingsStack) {
    const Jewel fox(Jewel::Type::PetPiece, "Fox", 1);
    EXPECT_TRUE(fox.IsAddableWith(Jewel(Jewel::Type::PetPiece, "Fox", 2)));
    EXPECT_FALSE(fox.IsAddableWith(Jewel(Jewel::Type::PetPiece, "Owl", 1)));

    Jewel rolledGold(Jewel::Type::Gold, 1);
    rolledGold.Dice(0);
    // Both hold 1 gold, since a find of 0 adds nothing; they differ in that one has been rolled.
    EXPECT_FALSE(rolledGold.IsAddableWith(Jewel(Jewel::Type::Gold, 1)));

    Material hide(3, 1, ""), secondHide(3, 1, ""), scroll(3, 1, "");
    // The grade is given, so each material takes one draw, for its kind: 0 for both hides, 0.99
    // for the scroll.
    const Random::Script kinds{0, 0, 0.99f};
    for (Material* material : {&hide, &secondHide, &scroll}) material->Dice(0);
    EXPECT_TRUE(hide.IsAddableWith(secondHide));
    EXPECT_FALSE(hide.IsAddableWith(scroll));
}

TEST_F(Drops, AMaterialDrawsItsGradeBeforeItsKind) {
    // Stage 9000 counts as 1500, and a find of 2 as 1.882: the rungs are 1.456 and 0.0673.
    battle.find = 2;
    const auto roll = [] { return std::string(Material(0, 9000, "").GetFullCode()); };
    EXPECT_EQ(With({1, 0.067f, 1}, roll), "15_G5");
    EXPECT_EQ(With({1, 0.068f, 0}, roll), "01_G4");
    battle.find = 0;
    // A miss on the first rung leaves grade 3 and skips the second rung, so 0.5 picks the kind: 8
    // of 15.
    EXPECT_EQ(With({0.76f, 0.5f}, roll), "08_G3");
}

TEST_F(Drops, CodesAndGradesStayInRange) {
    EXPECT_EQ(Material("05", 1, 1, "").GetFullCode(), "05_G3");
    EXPECT_EQ(Material("05", 9, 1, "").GetFullCode(), "05_G5");
    Material fruit("12_G4", "");
    fruit.count = 2;
    EXPECT_EQ(fruit.GetTitle(), "상급 열매 2개");
    // Monster numbers wrap after 15 and start at 1, so M16 gives 01 while M30 gives 15, not 00.
    for (const auto& [monster, material] : {std::pair{"M01", "01"}, {"M15", "15"}, {"M16", "01"}, {"M30", "15"}}) {
        EXPECT_EQ(Material::GetCodeFromCreatureCode(monster), material);
    }
    EXPECT_EQ(GradeBox(6).GetName(), "신비한 장비상자");
}

TEST_F(Drops, RunesArePricedUpTheCraftingLadder) {
    std::vector<int64_t> prices;
    for (const auto& rune : RuneBase::GetAllBases()) prices.push_back(rune->Price);
    EXPECT_THAT(prices, ElementsAre(1, 3, 9, 18));
}

TEST_F(Drops, TheRuneChanceRisesWithTheStage) {
    for (const auto& [stage, chance] : {std::pair{49, 0.05f}, {50, 0.153f}, {2500, 0.3f}, {2610, 0.1f}}) {
        const auto roll = [stage] { return std::string(RuneDice(stage, -1, "").GetRuneCode()); };
        // A hit needs a second draw to choose the rune; a miss ends after the first.
        EXPECT_NE(With({chance - 0.0001f, 0}, roll), "") << stage;
        EXPECT_EQ(With({chance + 0.0001f}, roll), "") << stage;
    }
}

TEST_F(Drops, ACertainRuneIsDrawnByWeightAmongThoseOfTheStage) {
    // The weights are 4, 2 and 2, and a bonus of 1 doubles the last.
    const struct {
        int stage;
        double bonus;
        float draw;
        const char* code;
    } cases[] = {{100, 0, 0.5f, "Low"}, {100, 0, 0.7f, "Mid"}, {100, 1, 0.7f, "Top"}, {99, 0, 1, "Mid"},
                 {300, 0, 0, "Mid"},    {0, 0, 1, "Peak"},     {100, 0.1, 1, "Top"}};
    // At stage 100 the weights add up to 8: 0.5 lands on 4, still Low, and 0.7 on 5.6, Mid. With a
    // bonus of 1 the sum is 10, and 0.7 lands on 7, Top. Stage 0 ignores the appear limits, so
    // even Peak can come. The last case checks that a draw of 1 on a fractional sum still finds a
    // rune.
    for (const auto& each : cases) {
        RuneDice drop(each.stage, 1, "");
        EXPECT_EQ(With({1, each.draw}, [&] { return drop.GetRuneCode(each.bonus); }), each.code) << each.stage;
    }
}

TEST_F(Drops, ASavedRuneKeepsItsSecretAndIsNotRolledAgain) {
    RuneDice drop(2, 3, 1, "Box");
    EXPECT_EQ(drop.GetGrade(), 5);
    drop.code = "Low";
    auto loaded = FromJsonText<RuneDice>(ToJsonText(drop));
    // The code travels with the saved text, so the loaded rune needs no draw, though its name
    // stays hidden until isOpen is set.
    EXPECT_EQ(With({}, [&] { return loaded.GetRuneCode(); }), "Low");
    EXPECT_EQ(loaded.GetName(), "무작위 룬");
    loaded.isOpen = true;
    EXPECT_EQ(loaded.GetName(), "Dew 룬");
}

}  // namespace
