/*
 * Checks the kingdom map's rules on small square maps: path finding, travel time, battle bonus,
 * building prices, ownership, exposure, sight, borders and lost targets. The fixture tests lay a
 * map with MakeMap, build units and structures by hand, then pass them to Install, which hands
 * them to the shared mapData that most checks query. Some answers are read back from the installed
 * objects themselves, because Install works out borders and idle units on them. Cells are indexed
 * as map[x][y], and guild 7 is the player's guild throughout.
 */
#include <cmath>

#include "guild/kingdom/KdMapAstar.h"
#include "guild/kingdom/KingdomFixture.h"

namespace {

using Type = KdStructure::Type;
using Status = KdStructure::Status;
using Path = std::vector<Vec2>;

class KdMapRules : public KingdomFixture {};

// Several shortest paths often tie, and the expected lists fix which one wins. Round the blocked
// middle, (1, 0), (2, 1) is as short as (0, 1), (1, 2), and the path that moves along x first is
// expected. A start equal to the end gives a path of that one cell, while an unreachable end gives
// an empty one.
TEST(KdMapAstar, FindsThePathsAsItAlwaysHas) {
    const KdMapAstar::Grid open{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    const KdMapAstar::Grid blockedMiddle{{1, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    const KdMapAstar::Grid crossed{{1, 0}, {0, 1}};
    struct Case {
        // Held by reference, so the grids above must outlive the table.
        const KdMapAstar::Grid& grid;
        Vec2 start;
        Vec2 end;
        std::string mode;
        Path path;
    };
    const Case cases[] = {
        {open, {0, 0}, {2, 2}, "EuclideanFree", {{0, 0}, {1, 1}, {2, 2}}},
        {blockedMiddle, {0, 0}, {2, 2}, "EuclideanFree", {{0, 0}, {1, 0}, {2, 1}, {2, 2}}},
        // The free modes step between two blocked cells; the others do not.
        {crossed, {0, 0}, {1, 1}, "EuclideanFree", {{0, 0}, {1, 1}}},
        {crossed, {0, 0}, {1, 1}, "Diagonal", {}},
        {open, {0, 0}, {2, 2}, "Manhattan", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {open, {1, 1}, {1, 1}, "EuclideanFree", {{1, 1}}},
    };
    for (const auto& [grid, start, end, mode, path] : cases) {
        EXPECT_EQ(KdMapAstar(grid, start, end, mode).result, path) << mode << " to " << end.x << "," << end.y;
    }
}

TEST_F(KdMapRules, AMoveTakesTheMoveTimeOfEachCellEnteredAndADiagonalRootTwoTimesIt) {
    MakeMap(4);
    // Only the path to (1, 0) enters this cell. The other ends are reached without it, so their
    // times are made of plains alone.
    mapData->map[1][0] = 41;  // desert, 90 s
    mapData->high[3][3] = 0;
    struct Case {
        Vec2 end;
        std::string digits;
        int seconds;
    };
    // GetPathText writes one digit a step: 3 for x + 1, 5 for y + 1, 4 for both at once. The start
    // cell costs nothing. The cut is made at each step: two diagonals give 84 + 84 = 168, where
    // cutting the total of 169.7 would give 169.
    const Case cases[] = {
        {{1, 0}, "3", 90},        // one desert cell
        {{2, 2}, "44", 84 + 84},  // plains at 60 s: √2 × 60 is cut to 84
        {{0, 2}, "55", 120},
        {{3, 3}, "", 0},  // height 0 cannot be entered
    };
    for (const auto& [end, digits, seconds] : cases) {
        const Path path = mapData->FindPath({0, 0}, end);
        EXPECT_EQ(KdMapData::GetPathText(path), digits) << end.x << "," << end.y;
        EXPECT_EQ(mapData->GetMoveSeconds(path), seconds) << end.x << "," << end.y;
    }
}

// Rows come in a fixed order: castle, territory, towers, fatigue. A row with nothing to add still
// stands there with 0, so the others keep their index.
TEST_F(KdMapRules, BattleBonusAddsRankCastleTerritoryTowersAndFatigue) {
    MakeMap(10);
    SetGuildStock(1);
    auto unit = MakeUnit(1, 7, 5, 5);
    unit->rank = 1;
    // Fatigue counts in whole points: 57.9 is cut to 57 and becomes -0.57.
    unit->fatigue = 57.9f;
    // Of the four towers two count, at 0.2 each: (6, 6) is 1.4 away and (5, 8) is 3 away. The one
    // at (9, 9) is 5.7 away, and the one at (5, 6) belongs to guild 8.
    Install(unit, {MakeStructure(Type::Castle, 7, 5, 5), MakeStructure(Type::WatchT, 7, 6, 6),
                   MakeStructure(Type::WatchT, 7, 5, 8), MakeStructure(Type::WatchT, 7, 9, 9),
                   MakeStructure(Type::WatchT, 8, 5, 6)});
    const auto rows = mapData->GetBattleBonus(*unit);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (KdMapData::BonusRow{"길드성", 0.5f}));
    EXPECT_EQ(rows[1], (KdMapData::BonusRow{"영토", 0.f}));
    EXPECT_EQ(rows[2].first, "감시탑 x2");
    EXPECT_FLOAT_EQ(rows[2].second, 0.4f);
    EXPECT_FLOAT_EQ(rows[3].second, -0.57f);
    // 0.5 + 0 + 0.4 - 0.57 = 0.33; the tolerance takes up the float rounding of the sum.
    EXPECT_NEAR(mapData->GetBattleBonusSum(*unit), 0.33f, 1e-6);

    // Rank 10 puts a row of its own in front, which moves the towers from index 2 to index 3 in
    // the check below.
    unit->rank = 10;
    EXPECT_EQ(mapData->GetBattleBonus(*unit).front(), (KdMapData::BonusRow{"길드마스터", 0.3f}));

    SetGuildStock(0);
    EXPECT_EQ(mapData->GetBattleBonus(*unit)[3].first, "감시탑 x0") << "no food, no tower";
}

TEST_F(KdMapRules, NoMoreThanTenWatchTowersCount) {
    MakeMap(10);
    SetGuildStock(1);
    auto unit = MakeUnit(1, 7, 5, 5);
    KdMapData::List<KdStructure> towers;
    // The twelve towers fill the 3 by 3 block round the unit, and the last three share cells with
    // the first three. None is farther than 1.4, so it is the cap that stops the bonus at 10 × 0.2
    // = 2.0, not the distance.
    for (int i = 0; i < 12; ++i) towers.push_back(MakeStructure(Type::WatchT, 7, 4 + i % 3, 4 + i / 3 % 3));
    Install(unit, towers);
    EXPECT_FLOAT_EQ(mapData->GetBattleBonus(*unit)[2].second, 2.0f);
}

TEST_F(KdMapRules, ATerritoryCostsMoreForEveryOpenSideAndWithDistance) {
    MakeMap(12);
    auto unit = MakeUnit(1, 7, 0, 0);
    // Still being built, yet the distance in the prices is already measured from it.
    const auto castle = MakeStructure(Type::Castle, 7, 2, 2, Status::Build);
    Install(unit, {castle, MakeStructure(Type::Territory, 7, 6, 1), MakeStructure(Type::Territory, 7, 7, 2),
                   MakeStructure(Type::Territory, 7, 6, 3), MakeStructure(Type::Territory, 7, 5, 2)});
    // 20 food a cell of distance; (6, 2) has a territory on each side and lies 4 from the castle.
    EXPECT_EQ(MakeStructure(Type::Territory, 7, 6, 2)->CalculatePrice(*mapData), 80);
    // With no territory of the guild beside it the price is three times the base: 3 × 20 × 4 =
    // 240, against 80 for the enclosed cell at the same distance.
    EXPECT_EQ(MakeStructure(Type::Territory, 7, 2, 6)->CalculatePrice(*mapData), 3 * 20 * 4);
    EXPECT_EQ(MakeStructure(Type::Territory, 7, 2, 2)->CalculatePrice(*mapData), 0);
    // A farm does not follow the territory's formula, which would give 593 at (9, 9).
    EXPECT_EQ(MakeStructure(Type::Farm, 7, 9, 9)->CalculatePrice(*mapData), 800);
    // (3, 3) lies √2 from the castle, so 3 × 20 × 1.414 = 84.85, cut to 84. The next checks show
    // that the cut price is the one compared with the stock: 84 is enough and 83 is not.
    EXPECT_EQ(MakeStructure(Type::Territory, 7, 3, 3)->GetPriceTitle(*mapData), "84식량");

    SetGuildStock(84);
    EXPECT_TRUE(MakeStructure(Type::Territory, 7, 3, 3)->CanBuildStructure(*mapData));
    SetGuildStock(83);
    EXPECT_FALSE(MakeStructure(Type::Territory, 7, 3, 3)->CanBuildStructure(*mapData));
    // Guild 8 has a territory but no castle: its price of 0 buys nothing.
    Install(unit, {castle, MakeStructure(Type::Territory, 8, 9, 9)});
    // Far more than any price here, so a lack of food cannot be what refuses the building.
    SetGuildStock(1e6);
    EXPECT_EQ(MakeStructure(Type::Territory, 8, 9, 8)->CalculatePrice(*mapData), 0);
    EXPECT_FALSE(MakeStructure(Type::Territory, 8, 9, 8)->CanBuildStructure(*mapData));
}

// The unit stands in its own castle, and its reach ends at its own cell: (4, 3), one step away, is
// already too far.
TEST_F(KdMapRules, OwnershipReachAndTheCastleAnswerForTheCell) {
    MakeMap(10);
    auto unit = MakeUnit(1, 7, 3, 3);
    Install(unit, {MakeStructure(Type::Castle, 7, 3, 3, Status::Work), MakeStructure(Type::Territory, 7, 4, 3),
                   MakeStructure(Type::Territory, 9, 5, 3, Status::Build)});
    EXPECT_TRUE(mapData->IsInMyCastle());
    EXPECT_TRUE(mapData->IsAttackDistance({3, 3}));
    EXPECT_FALSE(mapData->IsAttackDistance({4, 3}));
    EXPECT_EQ(mapData->GetTerritoryOwner({4, 3}), 7);
    EXPECT_EQ(mapData->GetTerritoryOwner({5, 3}), 0) << "still being built";
    EXPECT_TRUE(mapData->FindOneAroundTerritory(7, {4, 4}));
    // (5, 4) touches guild 7's territory at (4, 3) by a corner only, and its neighbour at (5, 3)
    // is guild 9's. Corners do not count as around.
    EXPECT_FALSE(mapData->FindOneAroundTerritory(7, {5, 4}));
    EXPECT_EQ(mapData->GetAllStructures({3, 3}).size(), 1);
}

// Units are measured in a straight line with 3 still inside: (5, 8) is exactly 3 away, (6, 8) is
// √10, about 3.16. Structures of the unit's own guild and its fellow units expose nothing.
TEST_F(KdMapRules, AUnitIsExposedToWhatAnotherGuildHasNearby) {
    MakeMap(12);
    struct Case {
        const char* what;
        KdMapData::List<KdStructure> structures;
        KdMapData::List<KdUser> others;
        bool exposed;
    };
    const Case cases[] = {
        {"alone", {MakeStructure(Type::Castle, 7, 5, 5)}, {MakeUnit(2, 7, 5, 6)}, false},
        {"a foreign unit 3 away", {}, {MakeUnit(2, 8, 5, 8)}, true},
        {"a foreign unit 3.2 away", {}, {MakeUnit(2, 8, 6, 8)}, false},
        {"a foreign farm underfoot", {MakeStructure(Type::Farm, 8, 5, 5, Status::Confirm)}, {}, true},
        {"a foreign tower in any state", {MakeStructure(Type::WatchT, 8, 3, 3, Status::Build)}, {}, true},
    };
    for (const auto& [what, structures, others, exposed] : cases) {
        Install(MakeUnit(1, 7, 5, 5), structures, others);
        EXPECT_EQ(mapData->IsExposed(), exposed) << what;
    }
    // No one else is on the map here, so the chaotic time, 60 seconds ahead of the fixture's
    // clock, is enough by itself.
    auto chaotic = MakeUnit(1, 7, 5, 5);
    chaotic->chaotic = AddSeconds(clock.UtcNow(), 60);
    Install(chaotic, {});
    EXPECT_TRUE(mapData->IsExposed());
}

TEST_F(KdMapRules, SightIsADiamondAroundTheUnitAndTheGuildsTowers) {
    MakeMap(10);
    SetGuildStock(1);
    Install(MakeUnit(1, 7, 0, 0), {MakeStructure(Type::WatchT, 7, 6, 6), MakeStructure(Type::Farm, 8, 9, 0)},
            {MakeUnit(2, 8, 9, 9), MakeUnit(3, 7, 0, 9)});
    int seen = 0;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) seen += mapData->IsVisible(x, y) ? 1 : 0;
    }
    // Sight reaches 3 steps, counted as |dx| + |dy|. From the corner (0, 0) that leaves 4 + 3 + 2
    // + 1 = 10 cells, the tower at (6, 6) has the full 25, and the farm and the fellow unit add
    // their own cell each. None of these overlap.
    EXPECT_EQ(seen, 10 + 25 + 1 + 1);
    EXPECT_TRUE(mapData->IsVisible(0, 3));
    EXPECT_FALSE(mapData->IsVisible(1, 3));
    EXPECT_TRUE(mapData->IsVisible(9, 0)) << "every structure is seen";
    EXPECT_FALSE(mapData->IsVisible(9, 9)) << "a foreign unit is not";
    EXPECT_TRUE(mapData->IsVisible(0, 9)) << "a unit of the guild is";
}

// The code has one letter a side: x where a finished territory of the same guild adjoins, o where
// the side is open. The middle one is joined at (5, 4) and (4, 5); guild 8's neighbour and the one
// still in Confirm leave their sides open. For the lone one in the corner, the sides beyond the
// map are open too.
TEST_F(KdMapRules, TerritoriesTakeTheBorderOfTheirSides) {
    MakeMap(10);
    const auto lone = MakeStructure(Type::Territory, 7, 0, 0);
    const auto middle = MakeStructure(Type::Territory, 7, 5, 5);
    Install(MakeUnit(1, 7, 0, 0),
            {lone, middle, MakeStructure(Type::Territory, 7, 5, 4), MakeStructure(Type::Territory, 7, 4, 5),
             MakeStructure(Type::Territory, 8, 6, 5), MakeStructure(Type::Territory, 7, 5, 6, Status::Confirm)});
    EXPECT_EQ(lone->customResourceCode, "Territory_oooo");
    EXPECT_EQ(middle->customResourceCode, "Territory_xoox");
}

TEST_F(KdMapRules, UnitsWhoseTargetIsGoneStandIdle) {
    MakeMap(5);
    auto moving = MakeUnit(2, 7, 4, 4);
    moving->status = KdUser::Status::Move;
    // 3 is a step to x + 1, which from (4, 4) leaves the map of 5 cells, so the move has no cell
    // to end on.
    moving->paths = "3";
    auto building = MakeUnit(3, 7, 1, 1);
    building->status = KdUser::Status::Build;
    // No structure or unit installed here has the id 99.
    building->targetId = 99;
    auto fighting = MakeUnit(4, 7, 1, 1);
    fighting->status = KdUser::Status::Attack;
    fighting->targetId = 99;
    auto resting = MakeUnit(5, 7, 1, 1);
    resting->status = KdUser::Status::Rest;
    Install(MakeUnit(1, 7, 0, 0), {}, {moving, building, fighting, resting});
    EXPECT_EQ(moving->status, KdUser::Status::Idle);
    EXPECT_EQ(building->status, KdUser::Status::Idle);
    EXPECT_EQ(fighting->status, KdUser::Status::Idle);
    EXPECT_EQ(resting->status, KdUser::Status::Rest);
    // Resting needs no other object: the unit's target is a map tile, so it keeps its status.
    EXPECT_EQ(std::dynamic_pointer_cast<KdTileBase>(resting->targetObject)->id, 21);
}

}  // namespace
