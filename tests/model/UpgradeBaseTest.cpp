/*
 * Tests one upgrade row through its value, price, purchase and timer rules. The row holds the
 * curves, while the player holds the level under the row's code, so a test first sets type and
 * level with Become, then acts on the row and reads the level back. Level changes made by the row
 * are collected from the player's event, which shows when a change is announced and when it is
 * not.
 */
#include "model/ModelFixture.h"

namespace {

using testing::ElementsAre;
using Type = UpgradeBase::Type;

class UpgradeRows : public ModelFixture {
protected:
    /// Value 2^level + 1, custom value 100 × (level + 1), price 10 × (level + 1) crystals.
    UpgradeBase row = FromJsonText<UpgradeBase>(R"({
        "code": "Row", "maxLevel": 5, "customLevel": 10, "jewelType": "Diamond",
        "valueType": "Pow", "valueSeed": 1, "valuePow": 2, "valuePlus": 1,
        "customType": "ReversePow", "customSeed": 100, "customPow": 1,
        "priceType": "ReversePow", "priceSeed": 10, "pricePow": 1})");

    std::vector<double> announced;
    // Declared after the vector it writes to, so it is destroyed first and its callback cannot
    // outlive that vector.
    Subscription listening =
        Player::UpdatedUpgardeLevelEvent.Subscribe([this](std::string, double level) { announced.push_back(level); });

    // Setting the level this way announces nothing, so the collected levels come from the row's
    // own actions.
    void Become(Type type, double level) {
        row.type = type;
        player().SetUpgradeValue(row.code, level);
    }
};

TEST_F(UpgradeRows, TheCustomCurveJoinsOrReplacesTheValueCurve) {
    // From level 10 on, PlusLine holds the value curve at level 9, 2^9 + 1 = 513, and adds the
    // custom curve, counted from 1: level 12 is custom level 3, worth 400. ChangeLine gives that
    // 400 alone.
    const struct {
        Type type;
        int level;
        double value;
    } cases[] = {{Type::Default, 12, 4097},       {Type::PlusLine, 9, 513},   {Type::PlusLine, 10, 513 + 200},
                 {Type::PlusLine, 12, 513 + 400}, {Type::ChangeLine, 9, 513}, {Type::ChangeLine, 12, 400}};
    for (const auto& [type, level, value] : cases) {
        // The half level must not count: values go by whole levels.
        Become(type, level + 0.5);
        EXPECT_EQ(row.GetValue(), value) << EnumName(type) << level;
    }
}

TEST_F(UpgradeRows, OnlyTheNextValueStopsAtTheMaximum) {
    Become(Type::Default, 4);
    // Three levels on from 4 would be 7, worth 129, but the maximum of 5 gives 33. The bonus below
    // does use level 7.
    EXPECT_EQ(row.GetNextValue(3), 33);
    EXPECT_EQ(row.GetNextValueBonus(3), 129 - 17);
    // A maximum of -1 means no limit.
    row.maxLevel = -1;
    EXPECT_EQ(row.GetNextValue(3), 129);
    EXPECT_FALSE(row.isMaxLevel(1000));
}

TEST_F(UpgradeRows, EachLevelsPriceIsCutBeforeItIsSummed) {
    row.priceType = UpgradeBase::ValueType::Pow;
    row.priceSeed = 123456.7;
    // Cutting after the sum would give 246913 instead of 246912.
    EXPECT_EQ(row.GetLvUpPrice(0, 2), 2 * 123456);
    EXPECT_EQ(row.GetLvUpPrice(0, 0), 0);
    row.jewelType = Jewel::Type::Gold;
    EXPECT_EQ(row.GetLvUpPrice(0, 2), 2 * 123000);
}

TEST_F(UpgradeRows, BuyingChargesTheCurrentPriceOrChangesNothing) {
    Become(Type::Default, 4);
    // The step from level 4 costs 10 × 5 = 50, so 49 is one short.
    player().diamond = 49;
    EXPECT_FALSE(row.LevelUp(1, false));
    player().diamond = 50;
    EXPECT_TRUE(row.LevelUp(1, false));
    EXPECT_EQ(player().diamond, 0);

    player().diamond = 1000;
    EXPECT_FALSE(row.LevelUp(1, false)) << "at the maximum";
    EXPECT_EQ(player().diamond, 1000);
    EXPECT_THAT(announced, ElementsAre(5));
}

TEST_F(UpgradeRows, ATimedLevelStopsAtTheNextWholeLevel) {
    Become(Type::Progress, 3);
    player().diamond = 100;
    row.StartLevelUpProgress(false);
    EXPECT_EQ(player().diamond, 60);
    EXPECT_FALSE(row.CanLevelUp(1));

    row.AddProgress(100);
    // The custom curve is the duration in seconds: 400 at level 3, so after 100 there are 300
    // left.
    EXPECT_EQ(row.GetProgressTime(), "05:00");
    EXPECT_THAT(announced, ElementsAre());
    row.AddProgress(1e6);
    // The surplus is dropped, and a second call with no timer running neither moves nor announces
    // the level.
    row.AddProgress(1e6);
    EXPECT_EQ(row.currentDoubleLevel(), 4);
    EXPECT_THAT(announced, ElementsAre(4));
}

TEST_F(UpgradeRows, APaidTimerIsFreeWhileIdleAndKeepsRunningWhenBought) {
    Become(Type::ProgressPaid, 5);
    EXPECT_EQ(row.GetLvUpPrice(), 0);
    EXPECT_TRUE(row.CanLevelUp(1));

    Become(Type::ProgressPaid, 3.25);
    player().diamond = 40;
    EXPECT_TRUE(row.LevelUp(1, false));
    // Buying adds a whole level and keeps the quarter already run.
    EXPECT_EQ(row.currentDoubleLevel(), 4.25);
    EXPECT_EQ(player().diamond, 0);
}

TEST_F(UpgradeRows, AMeterStaysBetweenEmptyAndFull) {
    Become(Type::ProgressMax, 0.3);
    row.LevelUp(-1, true);
    EXPECT_EQ(row.currentDoubleLevel(), 0);
    EXPECT_FALSE(row.CanLevelUp(-1));
    row.AddProgress(1e6);
    EXPECT_EQ(row.currentDoubleLevel(), 5);
    EXPECT_TRUE(row.CanLevelUp(-1));
}

TEST_F(UpgradeRows, APrivateCopyLeavesThePlayersLevelAlone) {
    Become(Type::Default, 1);
    const auto copy = row.CloneAtLevel(3);
    copy->LevelUp(1, true);
    EXPECT_EQ(copy->currentLevel(), 4);
    EXPECT_EQ(row.currentLevel(), 1);
}

TEST_F(UpgradeRows, TextsShowValuesAndTimeWithoutDays) {
    EXPECT_EQ(UpgradeBase::ReplaceValueText("[v] [c] [v%] [c%] [v]", 0.12345, 3), "0.12345 3 12.3% 300% 0.12345");
    // Half of the duration is left at level 0.5: 25 hours and 61 seconds, shown without the full
    // day.
    row.customSeed = 2 * (25 * 3600 + 61);
    Become(Type::Progress, 0.5);
    EXPECT_EQ(row.GetProgressTime(), "01:01:01");
}

}  // namespace
