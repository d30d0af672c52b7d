/*
 * Checks how one stat block merges into another and how single stats are turned into display text.
 * Both tests run a table of cases through one loop. The merge cases call the rule through a member
 * function pointer, so the same input of 4 merged with 0.5 shows where the rules differ. The
 * display cases use static calls and need no object.
 */
#include "model/Ability.h"

#include <gtest/gtest.h>

namespace {

TEST(StatBlock, EachSourceMergesByItsOwnRule) {
    const struct {
        void (Ability::*merge)(const Ability&);
        double attack, criRate, goldFind, special;
    } cases[] = {{&Ability::EquipEffect, 6, 4.5, 4.5, 4.5},
                 {&Ability::PassiveEffect, 6, 4.5, 6, 2},
                 {&Ability::SkinEffect, 6, 6, 6, 2}};
    for (const auto& expected : cases) {
        Ability stats, other;
        for (const char* key : {"attack", "criRate", "goldFind", "special"}) {
            stats.Add(key, 4);
            other.Add(key, 0.5);
        }
        (stats.*expected.merge)(other);
        EXPECT_EQ(stats.attack, expected.attack);
        EXPECT_EQ(stats.criRate, expected.criRate);
        EXPECT_EQ(stats.goldFind, expected.goldFind);
        // Comparing the whole map also proves that the three built-in stats did not land among the
        // specials. Equipment adds here, 4 + 0.5, while passives and skins multiply, 4 × 0.5.
        EXPECT_EQ(stats.specials, (CompactMap<std::string, double>{{"special", expected.special}}));
    }
}

TEST(StatBlock, ValuesAreShownAsTotalsBonusesOrFactors) {
    const struct {
        const char* key;
        double value;
        bool isHero, isSkin;
        const char* text;
    } cases[] = {
        {"criRate", 0.125, false, false, "+12.5%"}, {"criRate", 0.125, true, false, "12.5%"},
        {"attack", 123456, true, false, "12.3만"},  {"attack", 0.5, false, false, "+50%"},
        {"skillAttack", 1.5, true, false, "+150%"}, {"magicRes", 300, false, false, "300"},
        {"attackSpd", 1.26, true, false, "1.3"},    {"attack", 0.08, false, true, "x8.0%"},
        {"attack", -1, false, false, ""},           {"autoDisEquip3", 1, false, false, ""},
    };
    // The key is streamed into the failure message because the cases share one expectation. A
    // value of -1 and a key with no printable value both give empty text.
    for (const auto& [key, value, isHero, isSkin, text] : cases) {
        EXPECT_EQ(Ability::GetDisplayValue(key, value, isHero, isSkin), text) << key;
    }
    EXPECT_EQ(Ability::GetDisplayName("autoDisEquip3"), "고급장비분해술");
    EXPECT_EQ(Ability::GetDisplayText(&Ability::goldFind, 0.5), "골드 획득량 +50%");
}

}  // namespace
