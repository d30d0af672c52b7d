/*
 * Looks up each pack and crystal offer by its code and checks that it costs money, how often it
 * can be bought and that it is worth something. A code that is gone from the table fails at
 * Require, so the lists here also guard against renamed rows.
 */
#include "content/ShippedTables.h"

namespace {

using PackTables = ShippedTables;

TEST_F(PackTables, EveryPackIsSoldForMoneyOnceAndCrystalsAsOftenAsWanted) {
    std::vector<std::string> codes = {"noads",      "growthpack1", "growthpack2",  "dailypack",
                                      "dailypack2", "weekpack",    "beginnerpack", "premiumpack",
                                      "masterpack", "heropack",    "kingdomrank3"};
    for (int number = 1; number <= 4; ++number) {
        // Adds skypack1 to skypack4 and kingdompack1 to kingdompack4, which makes 19 packs with
        // the 11 above.
        codes.push_back("skypack" + std::to_string(number));
        codes.push_back("kingdompack" + std::to_string(number));
    }
    for (const std::string& code : codes) {
        const auto row = UpgradeBase::Require(code);
        EXPECT_EQ(row->jewelType, Jewel::Type::Money) << code;
        EXPECT_EQ(row->maxLevel, 1) << code;
        EXPECT_GT(row->GetLvUpPrice(), 0) << code;
    }
    for (const char* code : {"dia50", "dia100", "dia300", "dia500", "dia1000"}) {
        const auto row = UpgradeBase::Require(code);
        EXPECT_EQ(row->jewelType, Jewel::Type::Money) << code;
        // A cap of -1 means no cap, whereas the packs above end at level 1.
        EXPECT_EQ(row->maxLevel, -1) << code;
        EXPECT_GT(row->GetValue(), 0) << code;
    }
    // A day pack pays for as many days as it lasts.
    for (const char* code : {"dailypack", "dailypack2", "weekpack"}) {
        EXPECT_GE(UpgradeBase::Require(code)->GetCustomValue(), 1) << code;
    }
}

}  // namespace
