/*
 * Builds a season's map in stages that feed one another: a water and land grid, a height grid, a
 * grid of tile ids, then resources placed on those tiles. `GenerateSeasonMap` runs the whole
 * chain. The stages share one random source, so the order and number of draws decide what a seed
 * produces, and moving, adding or skipping a draw changes everything after it. `InitTileSet` has
 * to run before tiles or resources are made, because it supplies both the ids of each band and the
 * definitions that turn an id back into its terrain.
 */
#include "mapgen/KdMapGenerator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// In the order of `Terrain`, because `ParseTerrain` casts the index found here to the enum.
// `kBonusNames` follows `Bonus` in the same way.
constexpr const char* kTerrainNames[] = {"Water", "Snow", "Plains", "Grass", "Desert", "Lava", "Stone"};
constexpr const char* kBonusNames[] = {"Oasis", "AncientRuin", "MonsterTower"};
constexpr int kTries = 30;
constexpr int kSmallestArea = 10;
constexpr int kAreaOfSmallAreas = 9;
constexpr int kRateDistance = 2;
constexpr float kRateOfCandidates = 0.5f;
constexpr int kIslandTries = 20;

size_t At(int value) {
    return static_cast<size_t>(value);
}

// Empty parts in the middle are kept, but a separator at the very end adds no part, and empty text
// gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) parts.push_back(part);
    return parts;
}

/// "3.00" is read as 3.
bool ParseWhole(const std::string& text, int& value) {
    // `stod` throws when no number starts the text, which the catch turns into false. Text after
    // the number is ignored, and a fraction is cut off, so "3.75" gives 3.
    try {
        size_t used = 0;
        const double number = std::stod(text, &used);
        if (used == 0 || !std::isfinite(number)) return false;
        // Clamped first, because casting a double outside the range of int is undefined.
        value = static_cast<int>(std::clamp(number, -1e9, 1e9));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// The order is the order along the diagonal, from Snow at cell (0, 0) to Lava at the far corner.
// Water has width 0, so the search in `GenerateMap` never stops at it; its entry is there to carry
// the water ids. The other five widths add up to 1, which covers the whole gradient.
std::vector<KdMapGenerator::TileSet> KdMapGenerator::DefaultTileSets() {
    return {{Terrain::Water, 0, 0, {}},        {Terrain::Snow, 0.2f, 0.3f, {}},   {Terrain::Grass, 0.2f, 0.3f, {}},
            {Terrain::Plains, 0.2f, 0.3f, {}}, {Terrain::Desert, 0.2f, 0.3f, {}}, {Terrain::Lava, 0.2f, 0.3f, {}}};
}

std::string KdMapGenerator::DefaultResourceArguments() {
    return "Snow\tOasis\t25\t3.00\n"
           "Snow\tAncientRuin\t17\t3.00\n"
           "Plains\tOasis\t30\t4.00\n"
           "Plains\tAncientRuin\t30\t4.00\n"
           "Grass\tOasis\t20\t4.00\n"
           "Grass\tAncientRuin\t30\t4.00\n"
           "Desert\tOasis\t40\t5.00\n"
           "Desert\tAncientRuin\t37\t5.00\n"
           "Lava\tOasis\t40\t5.00\n"
           "Lava\tAncientRuin\t20\t3.00\n";
}

// Keeps the definitions for `TerrainOf` as well. A shared terrain only changes the result to
// false: all bands are still filled, and both of the sharing bands get the same ids.
bool KdMapGenerator::InitTileSet(const std::vector<TileDefinition>& newDefinitions) {
    definitions = newDefinitions;
    bool isSound = true;
    for (size_t index = 0; index < tileSets.size(); ++index) {
        TileSet& set = tileSets[index];
        set.tileBases.clear();
        for (const TileDefinition& definition : definitions) {
            if (definition.type == set.type) set.tileBases.push_back(definition.id);
        }
        std::ranges::stable_sort(set.tileBases);
        for (size_t other = 0; other < index; ++other) isSound = isSound && tileSets[other].type != set.type;
    }
    return isSound;
}

// Returns 1 for land and 0 for water. The first loop scatters land at random, and the steps after
// it smooth the scatter into connected shapes.
KdMapGenerator::Grid KdMapGenerator::GenerateWater() {
    Grid map(At(mapSize), std::vector<int>(At(mapSize), 0));
    for (int x = 0; x < mapSize; ++x) {
        for (int y = 0; y < mapSize; ++y) {
            // Border cells start as water and take no draw, so a map of 15 draws 13 * 13 = 169
            // values here.
            if (x == 0 || y == 0 || x == mapSize - 1 || y == mapSize - 1) continue;
            const float draw = random.Value();
            map[At(x)][At(y)] = draw > initWaterChance ? 1 : 0;
        }
    }
    for (int step = 0; step < numberOfSteps; ++step) {
        // Results go to a copy, so that every cell of a step is judged by the neighbours of the
        // step before.
        Grid next = map;
        for (int x = 0; x < mapSize; ++x) {
            for (int y = 0; y < mapSize; ++y) {
                // Cells outside the grid count as water. An edge cell has at least 3 of them,
                // which meets the default `deathLimit`, so with the defaults the border remains
                // water through every step.
                const int water = CountAliveNeighbours(map, x, y, 0, true);
                if (map[At(x)][At(y)] != 0) {
                    // With the defaults, land floods at 5 or more water neighbours, and water
                    // dries up at 2 or fewer.
                    next[At(x)][At(y)] = water > birthLimit ? 0 : 1;
                } else {
                    next[At(x)][At(y)] = water >= deathLimit ? 0 : 1;
                }
            }
        }
        map = std::move(next);
    }
    return map;
}

int KdMapGenerator::CountAliveNeighbours(const Grid& map, int x, int y, int checkValue, bool isContainBorder) {
    const int columns = static_cast<int>(map.size());
    int count = 0;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0) continue;
            const int cellX = x + i;
            const int cellY = y + j;
            // The column is checked before it is indexed, and y is checked against that column's
            // own length, so columns may differ in length.
            if (cellX < 0 || cellY < 0 || cellX >= columns || cellY >= static_cast<int>(map[At(cellX)].size())) {
                count += isContainBorder ? 1 : 0;
            } else if (map[At(cellX)][At(cellY)] == checkValue) {
                ++count;
            }
        }
    }
    return count;
}

// Water stays 0 and land gets a height from 1 to `heightLimit`. Land starts at 1 or 2, and each
// pass can then add one higher level.
KdMapGenerator::Grid KdMapGenerator::GenerateHigh(const Grid& water) {
    Grid high = water;
    for (auto& column : high) {
        for (int& cell : column) {
            if (cell == 0) continue;
            const float draw = random.Value();
            cell = draw <= initHeightChance ? 2 : 1;
        }
    }
    // A pass looks for cells with enough neighbours at exactly `checkValue`, whatever the height
    // of the cell itself: a 1 with five neighbours at 2 becomes 3. No cell is lowered, since
    // nothing is above `checkValue` when its pass begins. With a limit of 5 the passes are 2, 3
    // and 4.
    for (int checkValue = 2; checkValue <= heightLimit - 1; ++checkValue) {
        Grid next = high;
        for (int x = 0; x < static_cast<int>(high.size()); ++x) {
            for (int y = 0; y < static_cast<int>(high[At(x)].size()); ++y) {
                if (high[At(x)][At(y)] == 0) continue;
                if (CountAliveNeighbours(high, x, y, checkValue, false) >= heightBirthLimit) {
                    next[At(x)][At(y)] = checkValue + 1;
                }
            }
        }
        high = std::move(next);
    }
    return high;
}

KdMapGenerator::Grid KdMapGenerator::GenerateMap(const Grid& high) {
    const int columns = static_cast<int>(high.size());
    Grid map(high.size());
    for (size_t x = 0; x < high.size(); ++x) map[x].assign(high[x].size(), 0);
    const TileSet* waterSet = FindSet(Terrain::Water);
    const int waterId = waterSet && !waterSet->tileBases.empty() ? waterSet->tileBases.front() : 0;
    const int rows = columns == 0 ? 0 : static_cast<int>(high.front().size());
    // Cells are drawn row by row here, unlike the column order of the other stages; swapping the
    // loops would hand the draws to other cells.
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (y >= static_cast<int>(high[At(x)].size())) continue;
            // Runs from 0 at cell (0, 0) towards 1 at the far corner; on a map of 15 the last cell
            // gets 28 / 30 = 0.93.
            const float gradient = static_cast<float>(x + y) / static_cast<float>(2 * mapSize);
            size_t band = 0;
            float upperEdge = 0;
            bool isFound = false;
            for (size_t index = 0; index < tileSets.size() && !isFound; ++index) {
                upperEdge += tileSets[index].fillRate;
                if (upperEdge > gradient) {
                    band = index;
                    isFound = true;
                }
            }
            const int height = high[At(x)][At(y)];
            if (height == 0) {
                // Water cells leave before the draws below, so they take none.
                map[At(x)][At(y)] = waterId;
                continue;
            }
            if (tileSets.empty()) continue;
            const size_t nextBand = std::min(band + 1, tileSets.size() - 1);
            // Scales heights 1 to `heightLimit` to 0 to 1. Height 3 of 5 gives 0.5 and a spread of
            // 0.3 to 0.7, which among four ids picks index 1 or 2. Low ground thus gets the lower
            // ids of its band and high ground the higher ones.
            const float level = static_cast<float>(height - 1) / static_cast<float>(heightLimit - 1);
            const float spread = random.Range(level - 0.2f, level + 0.2f);
            const float draw = random.Value();
            const float blend = tileSets[band].fillRate * tileSets[band].transRate;
            // Below the blend zone the ratio is negative and the cell keeps its band. Inside it,
            // the chance of the next band grows towards the edge. With the default bands and x + y
            // = 11, the gradient is 0.367, Grass ends at 0.4 and the blend is 0.06 wide, so the
            // ratio is 0.44: a draw above that keeps Grass, any other gives Plains.
            const TileSet& set = draw > (gradient - (upperEdge - blend)) / blend ? tileSets[band] : tileSets[nextBand];
            // The cell keeps id 0 when its band has no ids.
            if (set.tileBases.empty()) continue;
            const float share = std::clamp(spread, 0.f, 1.f) * static_cast<float>(set.tileBases.size() - 1);
            map[At(x)][At(y)] = set.tileBases[At(static_cast<int>(std::nearbyint(share)))];
        }
    }
    return map;
}

// The square is cut off at the edges of the grid, and the cell itself counts too. With 20 land
// cells of which 11 match, the share is 0.55. A square without land gives 0 rather than a division
// by zero.
float KdMapGenerator::GetAroundTileRate(const Grid& map, int x, int y, Terrain type, int distance) const {
    int land = 0;
    int matching = 0;
    for (int i = std::max(x - distance, 0); i <= x + distance && i < static_cast<int>(map.size()); ++i) {
        for (int j = std::max(y - distance, 0); j <= y + distance && j < static_cast<int>(map[At(i)].size()); ++j) {
            const Terrain terrain = TerrainOf(map[At(i)][At(j)]);
            if (terrain != Terrain::Water) ++land;
            if (terrain == type) ++matching;
        }
    }
    return land == 0 ? 0 : static_cast<float>(matching) / static_cast<float>(land);
}

// Candidates are cells of the terrain whose surroundings are mostly the same terrain, which keeps
// resources away from ragged borders. The distance is measured only between resources placed in
// this call.
std::vector<KdMapGenerator::PlacedResource> KdMapGenerator::GenerateResources(const Grid& map, Terrain foundType,
                                                                              Bonus resourceType, int areaSize,
                                                                              int minDistance) {
    struct Cell {
        int x;
        int y;
    };
    std::vector<Cell> candidates;
    for (int x = 0; x < static_cast<int>(map.size()); ++x) {
        for (int y = 0; y < static_cast<int>(map[At(x)].size()); ++y) {
            if (TerrainOf(map[At(x)][At(y)]) == foundType &&
                GetAroundTileRate(map, x, y, foundType, kRateDistance) > kRateOfCandidates) {
                candidates.push_back({x, y});
            }
        }
    }
    // One resource for each `areaSize` candidates, rounded down: 60 candidates at 25 give 2. Sizes
    // under 10 all count as 9.
    const size_t target = candidates.size() / At(areaSize < kSmallestArea ? kAreaOfSmallAreas : areaSize);
    std::vector<PlacedResource> placed;
    while (placed.size() < target && !candidates.empty()) {
        size_t pick = 0;
        // If none of the 30 draws is far enough from the others, the last one is used anyway, so
        // the target count comes before the distance.
        for (int tries = 0; tries < kTries; ++tries) {
            pick = At(random.Range(0, static_cast<int>(candidates.size()) - 1));
            const Cell cell = candidates[pick];
            const bool isFarEnough = std::ranges::all_of(placed, [&](const PlacedResource& other) {
                return std::hypot(static_cast<float>(other.x - cell.x), static_cast<float>(other.y - cell.y)) >=
                       static_cast<float>(minDistance);
            });
            if (isFarEnough) break;
        }
        placed.push_back({resourceType, candidates[pick].x, candidates[pick].y, 10, 700, 700});
        // Removing the cell keeps a later pick of this call from landing on it again.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return placed;
}

std::vector<KdMapGenerator::PlacedResource> KdMapGenerator::GenerateResources(
    const Grid& map, const std::vector<PlacedResource>& placed) {
    // The new run is made without regard to the old resources; collisions are settled afterwards,
    // in the loop.
    std::vector<PlacedResource> result =
        GenerateResources(map, genResourceTarget, genResourceType, genResourceAreaSize, genResourceMinDistance);
    for (const PlacedResource& old : placed) {
        const bool isInside = old.x >= 0 && old.x < static_cast<int>(map.size()) && old.y >= 0 &&
                              old.y < static_cast<int>(map[At(old.x)].size());
        // The terrain is looked up on the new map, and `isInside` guards that lookup. An old
        // resource outside the grid is therefore kept.
        const bool isReplaced =
            isInside && old.type == genResourceType && TerrainOf(map[At(old.x)][At(old.y)]) == genResourceTarget;
        if (isReplaced) continue;
        // `result` already holds the old resources kept so far, so of two old ones on the same
        // cell the later one stays.
        std::erase_if(result, [&](const PlacedResource& each) { return each.x == old.x && each.y == old.y; });
        result.push_back(old);
    }
    return result;
}

std::vector<KdMapGenerator::PlacedResource> KdMapGenerator::GenerateResourceWithArguments(const Grid& map) {
    std::vector<PlacedResource> all;
    for (const std::string& line : Split(genResourceArguments, '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string> parts = Split(line, '\t');
        Terrain terrain{};
        Bonus bonus{};
        int areaSize = 0;
        int minDistance = 0;
        // The size test comes first because the others index into `parts`. Fields after the fourth
        // are ignored.
        if (parts.size() < 4 || !ParseTerrain(parts[0], terrain) || !ParseBonus(parts[1], bonus) ||
            !ParseWhole(parts[2], areaSize) || !ParseWhole(parts[3], minDistance) || areaSize <= 0) {
            continue;
        }
        const auto placed = GenerateResources(map, terrain, bonus, areaSize, minDistance);
        all.insert(all.end(), placed.begin(), placed.end());
    }
    return all;
}

KdMapGenerator::SeasonMap KdMapGenerator::GenerateSeasonMap() {
    SeasonMap season = GenerateSeasonGrids();
    // Resources are drawn last, so `GenerateSeasonGrids` yields the same grids from the same seed.
    season.resources = GenerateResourceWithArguments(season.map);
    return season;
}

KdMapGenerator::SeasonMap KdMapGenerator::GenerateSeasonGrids() {
    SeasonMap season;
    // Each try carries on with the same random source and so draws different land. If all 20 fail,
    // the last land is used even though it is in pieces.
    for (int tries = 0; tries < kIslandTries; ++tries) {
        season.high = GenerateHigh(GenerateWater());
        if (IsOneIsland(season.high)) break;
    }
    season.map = GenerateMap(season.high);
    return season;
}

// Flood fills from the first land cell found; meeting unseen land after that fill means a second
// piece. A grid without land counts as one island.
bool KdMapGenerator::IsOneIsland(const Grid& high) {
    std::vector<std::vector<bool>> seen;
    for (const auto& column : high) seen.emplace_back(column.size(), false);
    std::vector<std::pair<int, int>> open;
    int pieces = 0;
    for (int x = 0; x < static_cast<int>(high.size()); ++x) {
        for (int y = 0; y < static_cast<int>(high[At(x)].size()); ++y) {
            if (high[At(x)][At(y)] == 0 || seen[At(x)][At(y)]) continue;
            if (++pieces > 1) return false;
            seen[At(x)][At(y)] = true;
            open.push_back({x, y});
            while (!open.empty()) {
                const auto [cellX, cellY] = open.back();
                open.pop_back();
                for (int i = cellX - 1; i <= cellX + 1; ++i) {
                    for (int j = cellY - 1; j <= cellY + 1; ++j) {
                        if (i < 0 || i >= static_cast<int>(high.size()) || j < 0 ||
                            j >= static_cast<int>(high[At(i)].size()) || high[At(i)][At(j)] == 0 ||
                            seen[At(i)][At(j)]) {
                            continue;
                        }
                        // Marked when pushed, not when popped, so that a cell enters `open` only
                        // once.
                        seen[At(i)][At(j)] = true;
                        open.push_back({i, j});
                    }
                }
            }
        }
    }
    return true;
}

bool KdMapGenerator::ParseTerrain(const std::string& name, Terrain& terrain) {
    for (size_t index = 0; index < std::size(kTerrainNames); ++index) {
        if (name == kTerrainNames[index]) {
            terrain = static_cast<Terrain>(index);
            return true;
        }
    }
    return false;
}

bool KdMapGenerator::ParseBonus(const std::string& name, Bonus& bonus) {
    for (size_t index = 0; index < std::size(kBonusNames); ++index) {
        if (name == kBonusNames[index]) {
            bonus = static_cast<Bonus>(index);
            return true;
        }
    }
    return false;
}

// An unknown id counts as water. Before `InitTileSet` that is every id, and no land terrain would
// be found on any map.
KdMapGenerator::Terrain KdMapGenerator::TerrainOf(int tileId) const {
    const auto found = std::ranges::find(definitions, tileId, &TileDefinition::id);
    return found == definitions.end() ? Terrain::Water : found->type;
}

// The pointer leads into `tileSets` and holds only until that vector changes. The first band of
// the terrain wins.
const KdMapGenerator::TileSet* KdMapGenerator::FindSet(Terrain type) const {
    const auto found = std::ranges::find(tileSets, type, &TileSet::type);
    return found == tileSets.end() ? nullptr : &*found;
}
