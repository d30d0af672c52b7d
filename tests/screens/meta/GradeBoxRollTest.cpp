/*
 * Checks how a grade box decides the grades of its three items, and when such a box may hold
 * skins. The first test feeds fixed random draws to GradeBoxRoll::RollGrades, so the grades and
 * the fail count can be worked out by hand. The second builds whole boxes with real chances and
 * looks at what they have in common over many rolls.
 */
#include "screens/meta/GradeBoxRoll.h"

#include "engine/base/Random.h"
#include "model/UpgradeBase.h"
#include "support/core/GameFixture.h"

namespace {

using GradeBoxes = GameFixture;

// A box of base grade 4 takes the first step with a chance of 0.25, and each further one with 0.08 and its pity.
constexpr float kRises = 0.01f;
constexpr float kStays = 0.99f;
// Above the plain 0.08, so this draw fails at a fail count of 0 and passes at a count of 3.
constexpr float kRisesByPity = 0.2f;
constexpr float kFirstItem = 0;
// Picks among three items: half of the way through them is the item at index 1.
constexpr float kSecondItem = 0.5f;

TEST_F(GradeBoxes, GradesRiseByChanceAndPity) {
    // failCount is the lambda's own copy, which RollGrades changes in place, so the returned pair
    // shows the count after the roll. A leftover draw means that the roll took fewer steps than
    // the case describes.
    const auto roll = [](bool needTopGrade, int failCount, std::initializer_list<float> draws) {
        const Random::Script script(draws);
        const auto grades = GradeBoxRoll::RollGrades(needTopGrade, 4, failCount);
        EXPECT_EQ(script.Remaining(), 0u);
        return std::pair{grades, failCount};
    };
    using Result = std::pair<GradeBoxRoll::Grades, int>;
    // Three failed draws leave 4, 4, 4, and as nothing rose a fourth draw picks the item that is
    // lifted to 5. No item reached 6, so the count goes from 1 to 2.
    EXPECT_EQ(roll(false, 1, {kStays, kStays, kStays, kSecondItem}), Result({4, 5, 4}, 2));
    EXPECT_EQ(roll(true, 1, {kStays, kStays, kStays, kSecondItem, kFirstItem}), Result({6, 5, 4}, 0));
    EXPECT_EQ(roll(false, 0, {kRises, kRisesByPity, kStays, kStays}), Result({5, 4, 4}, 1));
    // The first item already rose to 5, so no draw is spent on a consolation rise. The last draw
    // picks the item that needTopGrade lifts to 6, which clears the count.
    EXPECT_EQ(roll(true, 0, {kRises, kStays, kStays, kStays, kFirstItem}), Result({6, 4, 4}, 0));
    // The first item uses the pity up.
    EXPECT_EQ(roll(false, 3, {kRises, kRisesByPity, kRises, kRisesByPity, kStays}), Result({6, 5, 4}, 0));
}

TEST_F(GradeBoxes, ALegendMayBeALimitedSkinThatIsNotOwnedAndDoesNotCountAsTheBest) {
    UpgradeBase& chances = *UpgradeBase::Require("StoreGrade4Box");
    chances.valueSeed = chances.customSeed = 1;
    const auto isSkin = [](const auto& equip) { return !equip->equipBase()->IsGear(); };
    bool hasSeenThreeSkins = false;
    for (int box = 0; box < 200; ++box) {
        EXPECT_TRUE(std::ranges::none_of(GradeBoxRoll(true, 4).equips, isSkin));
        const GradeBoxRoll roll(false, 4);
        const bool isAllSkins = std::ranges::all_of(roll.equips, isSkin);
        hasSeenThreeSkins |= isAllSkins;
        // Skins are left out of the top grade, so a box of three skins reports 0 rather than 6.
        EXPECT_EQ(roll.TopGrade(), isAllSkins ? 0 : 6);
    }
    EXPECT_TRUE(hasSeenThreeSkins);

    // With each limited skin of grade 6 owned, no skin is left to give, and the same chances must
    // yield gear alone.
    for (const auto& skin : EquipBase::Find(EquipBase::Type::Skin, 6)) {
        if (skin->isLimited) GiveEquip(skin->GetCode());
    }
    for (int box = 0; box < 30; ++box) EXPECT_TRUE(std::ranges::none_of(GradeBoxRoll(false, 4).equips, isSkin));
}

}  // namespace
