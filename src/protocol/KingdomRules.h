#pragma once

/// The kingdom's rules that the game shows and the server decides by, written once so that what the game shows of a
/// unit is what the server fights with.
namespace protocol {

/// The side of every season's square map, in cells.
inline constexpr int kKingdomMapSize = 30;

/// How far a unit and a running watch tower see, in cells.
inline constexpr int kSightCells = 3;

/// Within straight-line sight of a cell, `dx` and `dy` away: what exposes a unit to another guild, and which watch
/// towers stand by it in a fight.
constexpr bool IsWithinSight(int dx, int dy) {
    return dx * dx + dy * dy <= kSightCells * kSightCells;
}

/// In view on the map: the diamond of cells that lie within `kSightCells` steps along the axes.
constexpr bool IsInView(int dx, int dy) {
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= kSightCells;
}

/// At this much fatigue a unit must rest before it moves, loots, builds or attacks.
inline constexpr double kFullFatigue = 100;

constexpr bool IsWornOut(double fatigue) {
    return fatigue >= kFullFatigue;
}

/// Whole seconds to step into a cell whose tile takes `moveTime` seconds to cross; a diagonal step is √2 as long.
int StepSeconds(double moveTime, bool isDiagonal);

/// At most this many watch towers count for a unit's battle bonus.
inline constexpr int kWatchTowersCounted = 10;

/// The food that a watch tower uses at each turn; it stands by a unit only while its guild has that much.
inline constexpr double kTowerFood = 1;

/// What a unit's battle bonus depends on.
struct BonusGround {
    /// The unit's rank in its guild (`GuildRank`).
    int rank = 0;
    /// A running castle or territory of the unit's guild on its cell.
    bool onCastle = false;
    bool onTerritory = false;
    /// Running watch towers of the unit's guild within sight of its cell.
    int watchTowers = 0;
    /// The food in the stock of the unit's guild: watch towers stand by it only while there is food to keep them.
    double guildFood = 0;
    double fatigue = 0;
};

/// A unit's battle bonus by its parts, each as a share of its party's strength.
struct BattleBonus {
    float rank = 0;
    float castle = 0;
    float territory = 0;
    /// How many watch towers count, and what they bring.
    int watchTowers = 0;
    float towers = 0;
    float fatigue = 0;

    /// In single precision and in this order, as the fight applies it.
    float Sum() const;
};

BattleBonus BattleBonusOf(const BonusGround& ground);

}  // namespace protocol
