#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "protocol/KingdomRules.h"
#include "server/api/Call.h"
#include "server/endpoints/KingdomUnit.h"
#include "server/endpoints/League.h"
#include "server/storage/Guilds.h"

namespace server {

class GuildBook;
class KingdomLabour;

/// One season of the kingdom as the server keeps it: the map, made from the season's number the first time that
/// somebody looks, the computer's guilds with their castles, territories and units, and the players' units, made
/// when their owners first look. Nothing runs on a timer: `Settle` brings everything up to the call's time.
class KingdomWorld {
public:
    static constexpr int kMapSize = protocol::kKingdomMapSize;

    using Grid = std::vector<std::vector<int>>;

    /// The Kingdom league's season of that number.
    static Season SeasonOf(Time now, int number);
    static int CurrentSeason(Time now);
    /// The caller's guild, which every kingdom call needs, once the computer's guilds are there. Refuses
    /// `NotAMember`, on which the game downloads the guild again, while the caller is in no guild or only waits to
    /// join one.
    static GuildMembership RequireMembership(GuildBook& book);

    KingdomWorld(Call& call, GuildBook& book, int season);

    /// Makes the map, its resources and the computer's guilds on it, once a season.
    void Prepare();
    const Grid& map() const { return tiles; }
    const Grid& high() const { return heights; }

    /// Walks, rests and comes back every unit whose time has come, and sends the computer's units on, however long
    /// ago anybody looked. Throws `MoreToSettle` when the call's slice is over before the goals are.
    void Settle();
    /// The same up to a moment: the end of a season that is being closed.
    void SettleUntil(int64_t until);
    /// The player's unit, made on demand at its guild's castle or, without one, on land of its own.
    int64_t RequireUnit(int64_t guildId, int64_t playerId);

    Json Resources() const;
    Json Structures() const;
    /// The units that the player's unit may see: its own guild's, those in its guild's sight, the chaotic ones and
    /// those that fight.
    Json VisibleUnits(int64_t guildId, int64_t playerId) const;
    /// The season's latest news of the guild and of the others.
    Json Logs(int64_t guildId) const;

    struct Cell {
        int x;
        int y;

        /// The steps to `other` on a walk that may go diagonally.
        int StepsTo(Cell other) const { return std::max(std::abs(x - other.x), std::abs(y - other.y)); }
    };

    int number() const { return season; }
    /// The cell one step from `from` in the direction of a path's digit, "1" to "8" clockwise from north.
    static std::optional<Cell> Step(Cell from, char digit);
    bool IsLand(int x, int y) const;
    /// The nearest land to a cell, looking outwards ring by ring.
    std::optional<Cell> NearestLand(Cell from) const;
    /// The tile's row of "kdTileBases", or none off the land.
    const Json* TileAt(int x, int y) const;
    int MoveSeconds(Cell to, bool isDiagonal) const;
    float FatigueOf(Cell cell) const;
    /// The digits of a shortest walk over land, at most `steps` long; empty when there is none or `to` is `from`.
    std::string PathTo(Cell from, Cell to, size_t steps) const;

    /// A running structure of the type and guild stands on the cell.
    bool HasRunning(const char* type, int64_t guildId, Cell at) const;
    /// The guild whose running territory holds the cell; 0 for none.
    int64_t TerritoryOwner(Cell at) const;
    /// The guild's castle: the first of any status, or only one built or being built.
    std::optional<Cell> CastleOf(int64_t guildId, bool isBuiltOnly) const;
    /// A territory's price grows with its open sides and its distance from the castle; none without a castle.
    std::optional<double> PriceOf(const std::string& type, int64_t guildId, Cell at) const;
    /// The unit loots the resource on its cell, which the caller has found lootable: 10 to 30 of it, drawn for the
    /// resource and the moment, carried home; looting another guild's land makes the unit chaotic. Both guilds read
    /// of it in the news.
    void TakeLoot(KingdomUnit& unit, int64_t at);

private:
    /// A moment at which a unit or structure has something to do.
    struct Goal {
        int64_t at;
        bool isStructure;
        int64_t id;
        /// A castle's own turn, or a unit's fight.
        bool isSpecial;
    };

    /// The earliest goal up to `until` of the units, the castles' turns and the labour.
    std::optional<Goal> NextGoal(int64_t until) const;
    void Reach(const Goal& goal, KingdomLabour& labour);
    void TurnCastle(int64_t castleId, int64_t at);
    /// A unit's walk, rest or respawn ends; a computer unit then makes up its mind.
    void ReachGoal(int64_t unitId, int64_t at);
    std::vector<Cell> Sight(int64_t guildId, int64_t playerId) const;

    Call& call;
    GuildBook& book;
    const int season;
    Grid tiles;
    Grid heights;
};

}  // namespace server
