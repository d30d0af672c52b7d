#include <array>
#include <cstddef>
#include <new>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/net/RecordJson.h"
#include "model/Equip.h"

namespace {

using Datas::Equip;
using testing::Each;
using testing::IsEmpty;

/// An item made for reading starts from whatever the memory held, since its constructor is its own and no zeros come
/// first: every member must set its own initial value.
TEST(ItemRecord, AnItemMadeOverLeftoverBytesStartsAsOneMadeOverZeros) {
    alignas(Equip) std::array<std::byte, sizeof(Equip)> leftover;
    alignas(Equip) std::array<std::byte, sizeof(Equip)> zeros;
    leftover.fill(std::byte{0xA5});
    zeros.fill(std::byte{0});
    Equip* const item = new (leftover.data()) Equip();
    Equip* const expected = new (zeros.data()) Equip();
    // Each item made takes the next id, the one member that must differ.
    item->id = expected->id;

    EXPECT_EQ(ToJsonText(*item), ToJsonText(*expected));
    EXPECT_FALSE(item->isKingdom);
    EXPECT_THAT(std::vector<int>(item->abilityPointCounts.begin(), item->abilityPointCounts.end()), Each(0));
    EXPECT_THAT(item->calculatedAbilityValues, IsEmpty());

    item->~Equip();
    expected->~Equip();
}

}  // namespace
