#pragma once

#include <string>
#include <vector>

#include "mapgen/MapRandom.h"

/// Makes a kingdom season's map: water and land by a cellular automaton, heights by a second one, terrain by bands
/// laid along the diagonal, and bonus resources spread over the terrain that suits them. It knows nothing of the
/// game: the server makes each season's map with it, and the game's developer preview shows what it makes.
///
/// Grids are indexed first by x, then by y. The terrain and resource kinds have the numbers of the game's
/// `KdTileBase::Type` and `KdResource::Type`.
class KdMapGenerator {
public:
    using Grid = std::vector<std::vector<int>>;

    enum class Terrain { Water, Snow, Plains, Grass, Desert, Lava, Stone };
    enum class Bonus { Oasis, AncientRuin, MonsterTower };

    /// One definition of the tile table, as far as the generator needs it.
    struct TileDefinition {
        int id = 0;
        Terrain type = Terrain::Water;
    };

    /// One band of terrain on the diagonal.
    struct TileSet {
        Terrain type = Terrain::Water;
        /// The band's width; the bands lie one after another from 0.
        float fillRate = 0.1f;
        /// The share of the band, at its upper edge, that blends into the next.
        float transRate = 0.3f;
        /// Ids of the band's terrain, lowest first, filled by `InitTileSet`.
        std::vector<int> tileBases;
    };

    struct PlacedResource {
        Bonus type = Bonus::Oasis;
        int x = 0;
        int y = 0;
        double bonus = 0;
        double remain = 0;
        double total = 0;
    };

    /// A season's grids and the resources on them.
    struct SeasonMap {
        Grid map;
        Grid high;
        std::vector<PlacedResource> resources;
    };

    int mapSize = 15;
    int deathLimit = 3;
    int birthLimit = 4;
    float initWaterChance = 0.33f;
    int numberOfSteps = 5;
    int heightLimit = 5;
    float initHeightChance = 0.43f;
    int heightBirthLimit = 5;
    int genResourceAreaSize = 25;
    int genResourceMinDistance = 3;
    /// One rule a line: terrain, resource, area size and distance, separated by tabs.
    std::string genResourceArguments = DefaultResourceArguments();
    Terrain genResourceTarget = Terrain::Desert;
    Bonus genResourceType = Bonus::Oasis;
    std::vector<TileSet> tileSets = DefaultTileSets();

    /// Draws come from a source of its own, seeded by the season.
    explicit KdMapGenerator(uint64_t seed) : random(seed) {}

    static std::vector<TileSet> DefaultTileSets();
    static std::string DefaultResourceArguments();

    /// Gives every band the ids of its terrain, lowest first. False when two bands share a terrain.
    bool InitTileSet(const std::vector<TileDefinition>& definitions);
    Grid GenerateWater();
    /// Neighbours outside the grid count 1 when `isContainBorder` is true.
    static int CountAliveNeighbours(const Grid& map, int x, int y, int checkValue, bool isContainBorder);
    Grid GenerateHigh(const Grid& water);
    /// Tile ids for a height grid.
    Grid GenerateMap(const Grid& high);

    /// The share of `type` among the land cells of the square around a cell.
    float GetAroundTileRate(const Grid& map, int x, int y, Terrain type, int distance) const;
    std::vector<PlacedResource> GenerateResources(const Grid& map, Terrain foundType, Bonus resourceType, int areaSize,
                                                  int minDistance);
    /// One run of the single rule, merged into the resources already placed: those of the same kind on the same
    /// terrain give way to the new run, and the others push new ones off their cells.
    std::vector<PlacedResource> GenerateResources(const Grid& map, const std::vector<PlacedResource>& placed);
    /// Every rule of `genResourceArguments` in line order; a line that cannot be read is skipped.
    std::vector<PlacedResource> GenerateResourceWithArguments(const Grid& map);

    /// A whole season: land drawn again until it is one piece that every unit can walk across (diagonal steps
    /// included), at most a few times, then terrain and the resources of `genResourceArguments`.
    SeasonMap GenerateSeasonMap();
    /// The grids of a season without its resources, drawn as `GenerateSeasonMap` draws them.
    SeasonMap GenerateSeasonGrids();
    /// Whether all land is one piece, counting cells that touch at a corner.
    static bool IsOneIsland(const Grid& high);

    /// Terrain names as the rules write them, such as "Snow"; false for an unknown name.
    static bool ParseTerrain(const std::string& name, Terrain& terrain);
    static bool ParseBonus(const std::string& name, Bonus& bonus);

private:
    Terrain TerrainOf(int tileId) const;
    const TileSet* FindSet(Terrain type) const;

    MapRandom random;
    std::vector<TileDefinition> definitions;
};
