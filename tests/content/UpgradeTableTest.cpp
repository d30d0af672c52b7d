/*
 * Checks the upgrade table against the code that reads it: the listed codes exist, the curves give
 * usable numbers at both ends, and rows with a timer have a duration that fits into a day. Lookups
 * by code go through the installed table, while the sweeping checks walk the fixture's list
 * upgrades. A row under a new code has to be added to the lists here by hand, but the sweeps take
 * it in by themselves.
 */
#include <sstream>

#include "content/ShippedTables.h"

namespace {

using UpgradeTable = ShippedTables;

TEST_F(UpgradeTable, HoldsEveryRowThatTheGameAsksFor) {
    std::istringstream codes(R"(
        HeroLevelUp HeroAtkStat HeroVitStat HeroSkillLv HeroSkillChange HeroOverLevel HeroBuyRefresh MonsterLvAtk
        MonsterLvHp MonsterGoldDrop EquipDropRate EquipBuyRefresh EquipPetGet EquipPetBuy EquipSkinBuy EquipPetLevelUp
        EquipSkinLevelUp PetBuyRefresh SkinBuyRefresh PvpEnemyRefresh PvpBattleTimeWendrel PvpBattleTimeSky StageWarp
        BackFellow ReturnBonus DoubleReturn CreateGuild StoreGold StoreFreeGold StoreFreeDiamond StoreSuperPotion
        StoreFreeSuperPotion StoreInven StoreHeroMax StoreRuneBox KdSprint KdStaminaPotion KdBulkStaminaPotion
        KdCastlePortal EventKingdomRank2 QuestDayLogin QuestDayTotalStage QuestDayReturn QuestDayKillBoss
        QuestDayOpenBox QuestDayPvP QuestDayPvPStreak QuestDayWeekDungeon QuestDayTreasureDungeon
        QuestDayDisassemblyEquip QuestWeekTotalStage QuestWeekReturn noads)");
    // Extraction splits at any white space, so the line breaks and the indentation in the list do
    // not matter.
    for (std::string code; codes >> code;) EXPECT_TRUE(UpgradeBase::GetBase(code)) << code;

    // Each family is a pattern with the first and last number to put in its braces, both included:
    // "StoreGrade{}Box", 2, 4 asks for StoreGrade2Box, StoreGrade3Box and StoreGrade4Box.
    const std::tuple<std::string_view, int, int> families[] = {
        {"MonsterGold{}", 1, 3},   {"HeroBuy{}", 2, 5},        {"HeroGradeUp{}", 1, 5},
        {"EquipBuy{}", 2, 7},      {"EquipLevelUp{}", 2, 7},   {"EquipGradeUp{}", 2, 6},
        {"RuneCraft{}", 2, 6},     {"EnterWeek{}", 2, 6},      {"RetryDungeon{}", 2, 7},
        {"StoreGrade{}Box", 2, 4}, {"QuestWeekDayQ{}0", 1, 6}, {"PvpBattleTimeWorldBoss{}", 5, 7}};
    for (const auto& [pattern, first, last] : families) {
        for (int number = first; number <= last; ++number) {
            // The pattern is known only at run time, so fmt::runtime is needed to skip the
            // compile-time check of format strings.
            EXPECT_TRUE(UpgradeBase::GetBase(fmt::format(fmt::runtime(pattern), number))) << pattern << number;
        }
    }
}

TEST_F(UpgradeTable, CurvesStayFiniteAndNeverFall) {
    constexpr int kLastLevel = 5000;
    for (const auto& row : upgrades) {
        SCOPED_TRACE(row->code);
        EXPECT_NE(row->maxLevel, 0) << "a row without a cap says -1";
        const auto running = row->CloneAtLevel(0.5);
        // An infinity or NaN in any of the three terms makes the sum non-finite too, so one check
        // covers them all.
        EXPECT_TRUE(std::isfinite(running->GetValue(kLastLevel) + running->GetCustomValue(kLastLevel) +
                                  running->GetLvUpPrice(kLastLevel)));
        EXPECT_GE(running->GetValue(0), 0);
        EXPECT_GE(running->GetValue(kLastLevel), running->GetValue(0));
        // Rows without a price type have no price to check; any other must cost at least 1 from
        // the start.
        if (row->priceType != UpgradeBase::ValueType::None) {
            EXPECT_GE(running->GetLvUpPrice(0), 1);
        }
    }
}

TEST_F(UpgradeTable, FreeRowsAreTimedAndTimersFitTheirClock) {
    constexpr double kSecondsPerDay = 86400;
    for (const auto& row : upgrades) {
        SCOPED_TRACE(row->code);
        const bool isTimed = DefinitionTables::upgradeProgressBases.contains(row->code);
        // A Store row without a price must have a timer, and through the next check also a
        // positive duration.
        if (row->code.starts_with("Store") && row->priceType == UpgradeBase::ValueType::None) {
            EXPECT_TRUE(isTimed);
        }
        if (isTimed) {
            EXPECT_GT(row->GetCustomValue(0), 0);
            // The duration is measured at level 1000 as well, so that a curve growing with the
            // level stays below 86400 seconds there.
            EXPECT_LT(row->GetCustomValue(1000), kSecondsPerDay);
        }
    }
}

TEST_F(UpgradeTable, TheFirstBossPaysForTheThirdHero) {
    const auto hire = UpgradeBase::Require("HeroBuy2")->CloneAtLevel(0);
    EXPECT_EQ(hire->jewelType, Jewel::Type::HeroBook);
    EXPECT_LE(hire->GetLvUpPrice(), 15);
}

}  // namespace
