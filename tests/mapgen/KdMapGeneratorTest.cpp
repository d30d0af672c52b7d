/*
 * Checks the kingdom map generator, both as a whole season and stage by stage: water, heights,
 * tile ids, then resources. Grids are indexed [x][y]; height 0 means water and has to match tile
 * id 1. Every generator comes from the Generator helper with a fixed seed, which is what lets the
 * season test expect exact counts. Tests of a later stage feed it a handmade grid, so they do not
 * depend on the earlier stages.
 */
#include "mapgen/KdMapGenerator.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using Terrain = KdMapGenerator::Terrain;
using Bonus = KdMapGenerator::Bonus;
using Grid = KdMapGenerator::Grid;

/// The ids of the shipped table: one water tile, and three heights of each land, listed highest first.
std::vector<KdMapGenerator::TileDefinition> Definitions() {
    std::vector<KdMapGenerator::TileDefinition> definitions{{1, Terrain::Water}};
    for (int kind = 1; kind <= 6; ++kind) {
        // The tens digit is the kind and the last digit the height: kind 1 gives 13, 12, 11, and
        // kind 6 ends with 61. With the water tile that makes 19 definitions.
        for (int height = 3; height >= 1; --height) definitions.push_back({kind * 10 + height, Terrain(kind)});
    }
    return definitions;
}

KdMapGenerator Generator(int seed, int size = 30) {
    KdMapGenerator generator(static_cast<uint64_t>(seed));
    generator.mapSize = size;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(generator.InitTileSet(Definitions()));
    return generator;
}

Terrain TerrainOf(int id) {
    // Integer division drops the height digit: 13 gives kind 1, and the water id 1 gives 0.
    return Terrain(id / 10);
}

int Count(const Grid& grid, int value) {
    int count = 0;
    for (const auto& column : grid) count += static_cast<int>(std::ranges::count(column, value));
    return count;
}

// Any value other than 0 on the border counts as land. The grid has to be square, as one index
// walks all four sides.
bool RingIsWater(const Grid& grid) {
    const int last = static_cast<int>(grid.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        if (grid[0][i] || grid[last][i] || grid[i][0] || grid[i][last]) return false;
    }
    return true;
}

TEST(KdMapGenerator, SeasonsOfSizeThirtyAreOneIslandWithTheirResourcesOnSuitingLand) {
    struct Figures {
        int season;
        int water;
        size_t resources;
    };
    // Seeds 1 and 2 draw two pieces of land at first, and are drawn again.
    const Figures cases[] = {{1, 431, 24}, {2, 414, 24}, {3, 420, 25}};
    // The counts depend on the exact order of random draws, so a change to how often or when the
    // generator draws shifts them even if the maps remain valid.
    for (const auto& [season, water, resources] : cases) {
        auto generator = Generator(season);
        const auto made = generator.GenerateSeasonMap();
        EXPECT_EQ(Count(made.high, 0), water) << season;
        EXPECT_TRUE(RingIsWater(made.high)) << season;
        EXPECT_TRUE(KdMapGenerator::IsOneIsland(made.high)) << season;
        // 900 is 30 times 30 cells. Season 1 has 431 water cells, which leaves a land share of
        // about 0.52.
        const double landShare = 1 - water / 900.0;
        EXPECT_GT(landShare, 0.5) << season;
        EXPECT_LT(landShare, 0.65) << season;

        EXPECT_EQ(made.resources.size(), resources) << season;
        for (const auto& resource : made.resources) {
            const int id = made.map[resource.x][resource.y];
            EXPECT_NE(TerrainOf(id), Terrain::Water) << season;
            EXPECT_EQ(resource.remain, 700);
            EXPECT_EQ(resource.bonus, 10);
        }
        for (int x = 0; x < 30; ++x) {
            for (int y = 0; y < 30; ++y) {
                // The two grids have to agree in both directions: no water tile on raised land,
                // and no land tile at height 0.
                EXPECT_EQ(made.high[x][y] == 0, made.map[x][y] == 1) << x << "," << y;
                EXPECT_LE(made.high[x][y], 5);
            }
        }
        // A fresh generator with the same seed is used, so that nothing drawn for the first map
        // can influence the second.
        EXPECT_EQ(Generator(season).GenerateSeasonMap().map, made.map) << "The same season gives the same map";
    }
}

TEST(KdMapGenerator, HigherLandTakesLaterTilesOfItsBand) {
    auto generator = Generator(4, 10);
    // All at the highest height, in the first band: the spread of ±0.2 around 1 keeps to the last id.
    const Grid high(10, std::vector<int>(10, 5));
    const Grid map = generator.GenerateMap(high);
    EXPECT_EQ(map[0][0], 13);
    EXPECT_EQ(map[1][0], 13);
    // The far corner lies in the last band.
    EXPECT_EQ(TerrainOf(map[9][9]), Terrain::Lava);
}

TEST(KdMapGenerator, SmallAndPlainSettingsKeepTheirShape) {
    // On a 2 by 2 map each cell belongs to the border, so all four have to be water.
    auto tiny = Generator(1, 2);
    EXPECT_EQ(Count(tiny.GenerateWater(), 0), 4);

    auto raw = Generator(1, 12);
    // With no steps run at all the border is still water, so the ring does not rely on them.
    raw.numberOfSteps = 0;
    EXPECT_TRUE(RingIsWater(raw.GenerateWater()));

    auto low = Generator(1, 20);
    low.heightLimit = 2;
    const Grid high = low.GenerateHigh(low.GenerateWater());
    EXPECT_GT(Count(high, 1), 0);
    EXPECT_GT(Count(high, 2), 0);
    // The three counts add up to 20 times 20, which proves that no cell lies above the limit of 2.
    EXPECT_EQ(Count(high, 0) + Count(high, 1) + Count(high, 2), 400);
}

TEST(KdMapGenerator, ResourcesKeepApartAndGiveWayToTheirOwnRun) {
    // All snow: 36 candidates, one resource for every 12 of them.
    const Grid map(6, std::vector<int>(6, 11));
    auto generator = Generator(5, 6);
    // 36 candidates divided by 12 give three resources, each at least 3 cells from the others in a
    // straight line.
    const auto placed = generator.GenerateResources(map, Terrain::Snow, Bonus::Oasis, 12, 3);
    ASSERT_EQ(placed.size(), 3);
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = 0; j < i; ++j) EXPECT_GE(std::hypot(placed[i].x - placed[j].x, placed[i].y - placed[j].y), 3);
    }
    // One resource for every 37 cells is more than the 36 there are, so the division gives none.
    // The next line asks for a terrain that the map does not have.
    EXPECT_TRUE(generator.GenerateResources(map, Terrain::Snow, Bonus::Oasis, 37, 3).empty());
    EXPECT_TRUE(generator.GenerateResources(map, Terrain::Grass, Bonus::Oasis, 1, 3).empty());

    // The overload that takes existing resources reads its terrain, type and area from these
    // fields instead of from arguments.
    generator.genResourceTarget = Terrain::Snow;
    generator.genResourceType = Bonus::AncientRuin;
    generator.genResourceAreaSize = 12;
    // The unusual remains of 1 and 5 serve as marks by which the two old resources can be
    // recognised in the merged list.
    const std::vector<KdMapGenerator::PlacedResource> before{{Bonus::AncientRuin, 2, 2, 10, 1, 700},
                                                             {Bonus::Oasis, 3, 3, 10, 5, 700}};
    const auto merged = generator.GenerateResources(map, before);
    EXPECT_EQ(std::ranges::count(merged, 1.0, &KdMapGenerator::PlacedResource::remain), 0)
        << "the new run replaced the old ruin on the snow";
    ASSERT_FALSE(merged.empty());
    EXPECT_EQ(merged.back().remain, 5) << "the oasis stays, last";
    // Exactly one resource on (3, 3) means that the new run did not place a ruin on the cell of
    // the oasis it kept.
    EXPECT_EQ(std::ranges::count_if(merged, [](const auto& each) { return each.x == 3 && each.y == 3; }), 1);
}

TEST(KdMapGenerator, RuleLinesReadDecimalDistancesAndSkipWhatTheyCannotRead) {
    Grid map(12, std::vector<int>(12, 31));
    auto generator = Generator(6, 12);
    // Fields are separated by tabs. Only the first line is usable; the others are blank, name an
    // unknown type, or lack the distance.
    generator.genResourceArguments = "Grass\tOasis\t20\t4.00\n\nGrass\tNothing\t20\t4\nGrass\tAncientRuin\t20\n";
    const auto placed = generator.GenerateResourceWithArguments(map);
    // 144 cells divided by 20 give 7, with the remainder dropped. A skipped line that still placed
    // something would raise the count.
    EXPECT_EQ(placed.size(), 144 / 20);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].type, Bonus::Oasis);
        for (size_t j = 0; j < i; ++j) {
            EXPECT_GE(std::hypot(placed[i].x - placed[j].x, placed[i].y - placed[j].y), 4);
        }
    }
}

}  // namespace
