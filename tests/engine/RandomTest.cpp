/*
 * Checks that random draws can be replayed from a saved state and that numeric conversions have
 * defined results at their limits.
 */
#include "engine/base/Random.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/Numbers.h"

namespace {

TEST(RandomTest, ARestoredStateRepeatsAndIntegerRangesExcludeTheirEnd) {
    Random::Seed(7);
    const auto state = Random::GetState();
    const float first = Random::Value();
    std::set<int> seen;
    // With a fixed seed the 200 draws are the same in each run, so finding all four values is not
    // left to chance.
    for (int draw = 0; draw < 200; ++draw) seen.insert(Random::Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    Random::SetState(state);
    EXPECT_EQ(Random::Value(), first);
}

TEST(NumbersTest, CastsSaturateAndHalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(ToInt64(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ToInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // 0.125 is exact in binary, so this is a true tie and goes to the even digit 2.
    EXPECT_EQ(RoundDecimals(0.125, 2), 0.12);
}

}  // namespace
