/*
 * Checks the shipped equipment and rune rows: each hero class finds gear, skins and pets to wear,
 * each equipment row yields a sound rolled item, each promotion leads to a row of the same line,
 * and the rune levels have no gaps. The fixture installs the tables before each test, so lookups
 * such as Find and GetBase work on the same rows as the lists equips and runes. The alias gives
 * these tests a suite name of their own.
 */
#include "content/ShippedTables.h"
#include "core/net/ValueText.h"

namespace {

using ItemTables = ShippedTables;
using Type = EquipBase::Type;

constexpr Type kGearTypes[] = {Type::Wpn, Type::Arm, Type::Acc};

TEST_F(ItemTables, EveryClassCanWearEveryTypeAndGrade) {
    for (const auto& hero : CreatureBase::GetCreatures(CreatureClassType::Hero)) {
        SCOPED_TRACE(hero->code);
        for (const Type type : kGearTypes) {
            for (int grade = EquipBase::MinGrade; grade <= EquipBase::MaxGrade; ++grade) {
                EXPECT_GE(EquipBase::Find(type, hero->code, grade).size(), 2) << EnumName(type) << grade;
            }
        }
        for (const char* line : {"Devil", "Engel"}) {
            EXPECT_EQ(EquipBase::Find(Type::Skin, hero->code, EquipBase::kLegendGrade, line).size(), 1) << line;
        }
        for (const int grade : {4, 5, 6}) EXPECT_FALSE(EquipBase::Find(Type::Pet, hero->code, grade).empty()) << grade;
    }
    EXPECT_TRUE(EquipBase::GetBase("Skin_Berserker_Gold_G6"));
}

TEST_F(ItemTables, EveryRowRollsAllItsLinesAndCanBeSoldAndEnchanted) {
    constexpr int kMaterialCount = 15;
    const DateTime farFuture = ParseDate("3000-01-01").value();
    for (const auto& base : equips) {
        SCOPED_TRACE(base->GetCode());
        const auto item = std::make_shared<Equip>(*base, 0, Equip::kRoll, 0, "");
        EXPECT_THAT(item->calculatedAbilityValues, testing::Each(testing::Gt(0)));
        for (const auto& key : item->abilityKeys) {
            if (key.starts_with("autoDisEquip")) continue;
            EXPECT_THAT(Ability::GetKeys(), testing::Contains(key));
        }
        // Fixed keys have to come before empty and random ones: fixed, random, empty passes, while
        // random, fixed fails.
        const auto isFixed = [](const std::string& key) { return !key.empty() && key != Ability::kRandomKey; };
        EXPECT_TRUE(std::ranges::is_partitioned(base->GetKeys(), isFixed));
        EXPECT_TRUE(base->material >= 1 && base->material <= kMaterialCount);
        EXPECT_TRUE(base->saleTime > farFuture);
    }
}

TEST_F(ItemTables, PromotionStaysInTheLine) {
    for (const auto& base : equips) {
        // Rows at MaxGrade have no grade above them to be promoted to.
        if (!base->IsGear() || base->grade == EquipBase::MaxGrade) continue;
        const auto next = base->GetUpgradeEquipBase();
        // next is tested first, so a missing row fails the check instead of being dereferenced.
        EXPECT_TRUE(next && next->type == base->type && next->line == base->line) << base->GetCode();
    }
}

TEST_F(ItemTables, RunesFormOneLadderAndFitSomeItemOfEachType) {
    constexpr int kTopLevel = 24;
    // Exactly 24 rows together with a hit for each level from 1 to 24 leave no room for a gap or a
    // double.
    ASSERT_EQ(runes.size(), kTopLevel);
    for (int level = 1; level <= kTopLevel; ++level) {
        const auto rune = RuneBase::GetBase(level);
        ASSERT_TRUE(rune) << level;
        for (const Type type : kGearTypes) {
            EXPECT_GT(Equip::GetOptionValue(type, rune->GetAbilityKey(type)), 0) << rune->code << EnumName(type);
            EXPECT_GT(rune->GetAbilityMaxValue(type), 0) << rune->code << EnumName(type);
        }
    }
}

}  // namespace
