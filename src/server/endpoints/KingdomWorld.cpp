/*
 * Holds one season's map and answers what lies where, what a step costs and what a player may see.
 * Prepare must run first: it loads the stored grids, or closes the earlier seasons and makes the
 * map, its resources and the computer's castles. After that the lookups read the two grids, both
 * indexed by x and then y, together with the tile table. The remaining methods turn the season's
 * rows into records for the reply, with units and logs limited by sight.
 */
#include "server/endpoints/KingdomWorld.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mapgen/KdMapGenerator.h"
#include "mapgen/MapRandom.h"
#include "protocol/KingdomRules.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/GuildComputers.h"
#include "server/endpoints/KingdomComputers.h"
#include "server/endpoints/KingdomFights.h"
#include "server/endpoints/KingdomLabour.h"
#include "server/endpoints/KingdomSeasons.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Applies to the guild's own logs and to the others' separately, so a reply holds up to 120.
constexpr size_t kLogsSent = 60;
// Stands in where a cell is not land or its tile has no row.
constexpr int64_t kDefaultMoveSeconds = 60;

/// Where the computer's castles stand, as shares of the map's side.
constexpr std::pair<float, float> kCastleAnchors[] = {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.3f, 0.7f},
                                                      {0.7f, 0.7f}, {0.5f, 0.5f}, {0.5f, 0.2f}};
// Entry 0 belongs to the digit '1'. Odd digits go straight and even ones diagonally, and opposite
// directions are four digits apart: '1' is (0, -1) and '5' is (0, 1).
constexpr int kDigitSteps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// One inner array per x, the same layout that GridOf reads back; changing one without the other
// would swap the axes of stored maps.
Json GridJson(const KingdomWorld::Grid& grid) {
    Json columns = Json::array();
    for (const auto& column : grid) columns.push_back(column);
    return columns;
}

/// Every kingdom call reads the season's two grids, which never change once made, so the last text read into each
/// slot is kept with its grid.
KingdomWorld::Grid GridOf(const std::string& text, size_t slot) {
    struct Read {
        std::string text;
        KingdomWorld::Grid grid;
    };
    // One per thread, so no lock is needed. The whole text is compared, so the map of another
    // season replaces the kept one instead of being mistaken for it. Slot 0 is for tiles and slot
    // 1 for heights.
    thread_local std::array<Read, 2> last;
    if (last[slot].text != text) last[slot] = {text, Json::parse(text).get<KingdomWorld::Grid>()};
    return last[slot].grid;
}

// 0 means that no time is set, and goes out as a fixed moment long past, so that the field still
// holds a valid time.
std::string TimeText(int64_t seconds) {
    return seconds == 0 ? "2000-01-01T00:00:00Z" : ToText(TimeOfSeconds(seconds));
}

// Searches by the row's id, not by its place in the table. None if the id is missing.
const Json* TileRow(const Json& tables, int id) {
    for (const Json& row : MemberOf(tables, "kdTileBases")) {
        if (MemberOf(row, "id") == id) return &row;
    }
    return nullptr;
}

}  // namespace

// Counts back or forward from the present season in steps of equal length: with seasons of 2 weeks
// and number 10 under way, season 8 starts 4 weeks before season 10 does.
Season KingdomWorld::SeasonOf(Time now, int number) {
    const League& league = *League::Find("Kingdom");
    const Season current = league.SeasonAt(now);
    const auto length = std::chrono::weeks(league.seasonWeeks);
    const Time start = current.start - (current.number - number) * length;
    return {number, start, start + length};
}

int KingdomWorld::CurrentSeason(Time now) {
    return League::Find("Kingdom")->SeasonAt(now).number;
}

// Throws for a player without a guild, so callers can use the result unchecked.
GuildMembership KingdomWorld::RequireMembership(GuildBook& book) {
    GuildComputers::Seed(book);
    const auto membership = FindGuildMembership(book.call.database, book.me());
    if (!membership) throw Refusal(Code::NotAMember, "길드원이 아닙니다");
    return *membership;
}

// Loads nothing yet. Until Prepare has run the grids are empty and no cell counts as land.
KingdomWorld::KingdomWorld(Call& call, GuildBook& book, int season) : call(call), book(book), season(season) {}

// Takes the short way for a season that has its map. Otherwise it makes everything once, in an
// order that matters: old seasons first, then the grids, the resources and the castles, which need
// the grids.
void KingdomWorld::Prepare() {
    auto stored = call.database.Query("SELECT map, high FROM kingdom_maps WHERE season = ?", season);
    if (stored.executeStep()) {
        tiles = GridOf(stored.getColumn("map").getString(), 0);
        heights = GridOf(stored.getColumn("high").getString(), 1);
        // Also for a season whose map was made before the computer's members had entries.
        KingdomFights(call, *this).EnterComputers();
        return;
    }
    // A new season's map: the seasons before it end first.
    KingdomSeasons(call).SettleBefore(season);
    // The season's number is the seed. The result is stored below, so later calls read the map and
    // do not make it again.
    KdMapGenerator generator(static_cast<uint64_t>(season));
    generator.mapSize = kMapSize;
    std::vector<KdMapGenerator::TileDefinition> definitions;
    for (const Json& row : MemberOf(call.content.tables, "kdTileBases")) {
        KdMapGenerator::Terrain terrain{};
        // A type that the generator does not know is entered as water instead of being dropped, so
        // its id stays defined.
        if (!KdMapGenerator::ParseTerrain(TextOf(row, "type"), terrain)) terrain = KdMapGenerator::Terrain::Water;
        definitions.push_back({MemberOf(row, "id").get<int>(), terrain});
    }
    generator.InitTileSet(definitions);
    const auto made = generator.GenerateSeasonMap();
    // Set before any castle is placed, since Place is given this world and its lookups need the
    // grids.
    tiles = made.map;
    heights = made.high;
    call.database.Execute("INSERT INTO kingdom_maps (season, map, high) VALUES (?, ?, ?)", season,
                          GridJson(tiles).dump(), GridJson(heights).dump());
    // Indexed by the generator's resource type, so the order must match that enumeration.
    // KingdomLabour finds the bonus under a farm or mine by the first two names.
    static constexpr const char* kBonusNames[] = {"Oasis", "AncientRuin", "MonsterTower"};
    for (const auto& resource : made.resources) {
        call.database.Execute(
            "INSERT INTO kingdom_resources (season, type, x, y, bonus, remain, total) VALUES (?, ?, ?, ?, ?, ?, ?)",
            season, kBonusNames[static_cast<int>(resource.type)], resource.x, resource.y, resource.bonus,
            resource.remain, resource.total);
    }
    auto guilds = call.database.Query("SELECT id FROM guilds WHERE behaviour != '' ORDER BY id");
    size_t anchor = 0;
    // Guilds take the anchors in order of id, one each; with more guilds than the six anchors, the
    // rest get no castle here. On a side of 100, the shares 0.5 and 0.5 mean cell (50, 50).
    while (guilds.executeStep() && anchor < std::size(kCastleAnchors)) {
        const auto [shareX, shareY] = kCastleAnchors[anchor++];
        KingdomComputers(call, *this)
            .Place(guilds.getColumn(0).getInt64(),
                   {static_cast<int>(shareX * kMapSize), static_cast<int>(shareY * kMapSize)});
    }
    KingdomFights(call, *this).EnterComputers();
}

// The bounds are checked before the height is read, so any coordinates may be passed, negative
// ones too. A height of 0 or less is not land.
bool KingdomWorld::IsLand(int x, int y) const {
    return x >= 0 && y >= 0 && x < static_cast<int>(heights.size()) && y < static_cast<int>(heights[x].size()) &&
           heights[x][y] > 0;
}

// Searches square rings around the cell, beginning with the cell itself as ring 0. Distance is the
// larger of the two offsets, so a corner counts as near as a side.
std::optional<KingdomWorld::Cell> KingdomWorld::NearestLand(Cell from) const {
    for (int ring = 0; ring < kMapSize; ++ring) {
        for (int i = -ring; i <= ring; ++i) {
            for (int j = -ring; j <= ring; ++j) {
                // The inner loops run over the full square, and this test keeps only its rim, as
                // the inside was searched before. Within a ring the lowest x wins, then the lowest
                // y: in ring 1, (-1, -1) comes before (0, -1).
                if (std::max(std::abs(i), std::abs(j)) == ring && IsLand(from.x + i, from.y + j)) {
                    return Cell{from.x + i, from.y + j};
                }
            }
        }
    }
    // Reached only if no land lies within the rings searched.
    return std::nullopt;
}

// From (5, 5) the digit '4' leads to (6, 6). Only the digit is checked: the new cell may lie off
// the map or in water, so the caller has to ask IsLand.
std::optional<KingdomWorld::Cell> KingdomWorld::Step(Cell from, char digit) {
    if (digit < '1' || digit > '8') return std::nullopt;
    const auto& [dx, dy] = kDigitSteps[digit - '1'];
    return Cell{from.x + dx, from.y + dy};
}

// None for cells off the map or in water, and also for a tile id that the table lacks.
const Json* KingdomWorld::TileAt(int x, int y) const {
    return IsLand(x, y) ? TileRow(call.content.tables, tiles[x][y]) : nullptr;
}

// The cost comes from the cell that is entered; the one that is left does not matter.
int KingdomWorld::MoveSeconds(Cell to, bool isDiagonal) const {
    const Json* row = IsLand(to.x, to.y) ? TileRow(call.content.tables, tiles[to.x][to.y]) : nullptr;
    return protocol::StepSeconds(row ? MemberOf(*row, "moveTime").get<double>() : kDefaultMoveSeconds, isDiagonal);
}

float KingdomWorld::FatigueOf(Cell cell) const {
    const Json* row = IsLand(cell.x, cell.y) ? TileRow(call.content.tables, tiles[cell.x][cell.y]) : nullptr;
    // Both branches become one temporary that this reference keeps alive to the end of the method.
    // Without a row it is null, which the next line turns into 0.
    const Json& fatigue = row ? MemberOf(*row, "fatigue") : Json();
    return fatigue.is_number() ? fatigue.get<float>() : 0;
}

// Finds the player's unit of this season or makes one, so the id returned has a row. The search
// goes by player and not by guild, which is why a change of guild does not lead to a second unit.
int64_t KingdomWorld::RequireUnit(int64_t guildId, int64_t playerId) {
    auto found = call.database.Query("SELECT id, guild_id FROM kingdom_units WHERE season = ? AND player_id = ?",
                                     season, playerId);
    if (found.executeStep()) {
        const int64_t unitId = found.getColumn(0).getInt64();
        // A member who changed guilds takes the unit along.
        if (found.getColumn(1).getInt64() != guildId) {
            // Only the guild changes: place, fatigue and what the unit carries stay.
            call.database.Execute("UPDATE kingdom_units SET guild_id = ? WHERE id = ?", guildId, unitId);
        }
        return unitId;
    }
    // A new unit starts at its guild's castle, the oldest one if there are several, whatever that
    // castle's status.
    auto castle = call.database.Query(
        "SELECT x, y FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = 'Castle' ORDER BY id LIMIT 1",
        season, guildId);
    std::optional<Cell> cell;
    if (castle.executeStep()) cell = Cell{castle.getColumn(0).getInt(), castle.getColumn(1).getInt()};
    if (!cell) {
        // Without a castle the place is drawn with the player's id as seed, so it follows from the
        // player and the map and not from the moment of the call. x is drawn before y; the other
        // order would give other places.
        MapRandom random(static_cast<uint64_t>(playerId));
        const int x = random.Range(0, kMapSize);
        cell = NearestLand({x, random.Range(0, kMapSize)});
    }
    // Only for a map on which no land was found, so that the unit can be stored all the same.
    if (!cell) cell = Cell{0, 0};
    // The columns not named here take the table's defaults. RETURNING gives the new id without a
    // second query.
    auto unit = call.database.Query(
        "INSERT INTO kingdom_units (season, guild_id, player_id, x, y) VALUES (?, ?, ?, ?, ?) RETURNING id", season,
        guildId, playerId, cell->x, cell->y);
    unit.executeStep();
    return unit.getColumn(0).getInt64();
}

// Lists every resource of the season, seen or not; sight limits only the units and the logs.
Json KingdomWorld::Resources() const {
    Json resources = Json::array();
    auto row = call.database.Query("SELECT * FROM kingdom_resources WHERE season = ? ORDER BY id", season);
    while (row.executeStep()) {
        resources.push_back(call.Record("KdResource", {{"id", row.getColumn("id").getInt64()},
                                                       {"x", row.getColumn("x").getInt()},
                                                       {"y", row.getColumn("y").getInt()},
                                                       {"goal", TimeText(row.getColumn("goal").getInt64())},
                                                       {"type", row.getColumn("type").getString()},
                                                       {"bonus", row.getColumn("bonus").getDouble()},
                                                       {"remain", row.getColumn("remain").getDouble()},
                                                       {"total", row.getColumn("total").getDouble()},
                                                       {"status", row.getColumn("status").getString()}}));
    }
    return resources;
}

Json KingdomWorld::Structures() const {
    Json structures = Json::array();
    // The join adds the guild's name and flag, and it drops a structure whose guild no longer has
    // a row.
    auto row = call.database.Query(
        "SELECT s.*, g.name AS guild_name, g.flag_color FROM kingdom_structures s JOIN guilds g ON g.id = s.guild_id "
        "WHERE s.season = ? ORDER BY s.id",
        season);
    while (row.executeStep()) {
        structures.push_back(call.Record("KdStructure", {{"id", row.getColumn("id").getInt64()},
                                                         {"guildId", row.getColumn("guild_id").getInt64()},
                                                         {"x", row.getColumn("x").getInt()},
                                                         {"y", row.getColumn("y").getInt()},
                                                         {"guildName", row.getColumn("guild_name").getString()},
                                                         {"flagColor", row.getColumn("flag_color").getString()},
                                                         {"goal", TimeText(row.getColumn("goal").getInt64())},
                                                         {"type", row.getColumn("type").getString()},
                                                         {"status", row.getColumn("status").getString()},
                                                         {"remainTime", row.getColumn("remain_time").getDouble()},
                                                         {"userCount", row.getColumn("user_count").getInt()},
                                                         {"stacked", row.getColumn("stacked").getDouble()}}));
    }
    return structures;
}

// The points from which a player sees: the player's own unit and the guild's watch towers. Other
// members' units are not among them, though VisibleUnits shows those units themselves.
std::vector<KingdomWorld::Cell> KingdomWorld::Sight(int64_t guildId, int64_t playerId) const {
    std::vector<Cell> centres;
    auto mine =
        call.database.Query("SELECT x, y FROM kingdom_units WHERE season = ? AND player_id = ?", season, playerId);
    if (mine.executeStep()) centres.push_back({mine.getColumn(0).getInt(), mine.getColumn(1).getInt()});
    // Watch towers see only while the guild has food, as the game shows them.
    auto food = call.database.Query("SELECT food FROM guilds WHERE id = ?", guildId);
    // Below this amount of food the towers add nothing, and one that is neither idle nor at work,
    // such as one being built, does not see either.
    if (food.executeStep() && food.getColumn(0).getDouble() >= protocol::kTowerFood) {
        auto towers = call.database.Query(
            "SELECT x, y FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = 'WatchT' "
            "AND status IN ('Idle', 'Work')",
            season, guildId);
        while (towers.executeStep()) centres.push_back({towers.getColumn(0).getInt(), towers.getColumn(1).getInt()});
    }
    return centres;
}

Json KingdomWorld::VisibleUnits(int64_t guildId, int64_t playerId) const {
    const std::vector<Cell> sight = Sight(guildId, playerId);
    const int64_t now = Seconds(call.now);
    Json units = Json::array();
    // A unit sees few of the others, so the season's units are first looked over by what decides that, and only
    // those seen are read whole with their members and guilds.
    auto unit = call.database.Query(
        "SELECT id, guild_id, x, y, status, chaotic, attacker FROM kingdom_units WHERE season = ? ORDER BY id", season);
    while (unit.executeStep()) {
        const int x = unit.getColumn(2).getInt();
        const int y = unit.getColumn(3).getInt();
        const std::string status = unit.getColumn(4).getString();
        // A unit of the own guild is always seen. Another guild's is seen while it is chaotic,
        // fights or is under attack, wherever it stands, and otherwise only in view of one of the
        // points. With `now` at 1000, a chaotic time of 1500 shows it and one of 1000 does not.
        const bool isSeen =
            unit.getColumn(1).getInt64() == guildId || unit.getColumn(5).getInt64() > now || status == "Attack" ||
            unit.getColumn(6).getInt() != 0 ||
            std::ranges::any_of(sight, [&](Cell centre) { return protocol::IsInView(centre.x - x, centre.y - y); });
        if (!isSeen) continue;
        auto row = call.database.Query(
            "SELECT u.*, m.id AS member_id, m.name, m.rank, g.name AS guild_name, g.flag_color, g.mark_code "
            "FROM kingdom_units u JOIN guilds g ON g.id = u.guild_id "
            "JOIN guild_members m ON m.guild_id = u.guild_id AND m.player_id = u.player_id AND m.rank > 0 "
            "WHERE u.id = ?",
            unit.getColumn(0).getInt64());
        // No row means that the unit's player is not a member of its guild with a rank above 0;
        // such a unit is left out.
        if (!row.executeStep()) continue;
        // Food and artifacts are cut to whole numbers here: a unit carrying 12.7 is shown with 12.
        units.push_back(call.Record("KdUser", {{"id", row.getColumn("id").getInt64()},
                                               {"guildId", row.getColumn("guild_id").getInt64()},
                                               {"x", x},
                                               {"y", y},
                                               {"guildName", row.getColumn("guild_name").getString()},
                                               {"flagColor", row.getColumn("flag_color").getString()},
                                               {"goal", TimeText(row.getColumn("goal").getInt64())},
                                               {"status", status},
                                               {"fatigue", row.getColumn("fatigue").getDouble()},
                                               {"exp", row.getColumn("exp").getDouble()},
                                               {"paths", row.getColumn("paths").getString()},
                                               {"targetId", row.getColumn("target_id").getInt64()},
                                               {"attacker", row.getColumn("attacker").getInt()},
                                               {"sprint", row.getColumn("sprint").getInt()},
                                               {"food", row.getColumn("food").getInt()},
                                               {"artifact", row.getColumn("artifact").getInt()},
                                               {"memberId", row.getColumn("member_id").getInt64()},
                                               {"playerId", row.getColumn("player_id").getInt64()},
                                               {"markCode", row.getColumn("mark_code").getString()},
                                               {"rank", row.getColumn("rank").getInt()},
                                               {"name", row.getColumn("name").getString()},
                                               {"start", TimeText(row.getColumn("start").getInt64())},
                                               {"chaotic", TimeText(row.getColumn("chaotic").getInt64())}}));
    }
    return units;
}

Json KingdomWorld::Logs(int64_t guildId) const {
    Json logs = Json::array();
    // The guild's own news, and the others' only where its units and buildings see, so that distant fights never
    // push its defence out.
    auto row = call.database.Query(
        "SELECT * FROM (SELECT * FROM kingdom_logs WHERE season = ?1 AND guild_id = ?2 ORDER BY id DESC LIMIT ?3) "
        "UNION ALL SELECT * FROM (SELECT * FROM kingdom_logs l WHERE season = ?1 AND guild_id != ?2 AND (EXISTS "
        "(SELECT 1 FROM kingdom_units u WHERE u.season = ?1 AND u.guild_id = ?2 AND abs(u.x - l.x) + abs(u.y - l.y) "
        "<= ?4) OR EXISTS (SELECT 1 FROM kingdom_structures s WHERE s.season = ?1 AND s.guild_id = ?2 AND "
        "abs(s.x - l.x) + abs(s.y - l.y) <= ?4)) ORDER BY id DESC LIMIT ?3) ORDER BY id DESC",
        season, guildId, static_cast<int64_t>(kLogsSent), protocol::kSightCells);
    // The rows come newest first, the two halves merged by id.
    while (row.executeStep()) {
        logs.push_back(call.Record("KdLog", {{"id", row.getColumn("id").getInt64()},
                                             {"season", season},
                                             {"guildId", row.getColumn("guild_id").getInt64()},
                                             {"userId", row.getColumn("user_id").getInt64()},
                                             {"targetId", row.getColumn("target_id").getInt64()},
                                             {"code", row.getColumn("code").getString()},
                                             {"log", row.getColumn("log").getString()},
                                             {"info", row.getColumn("info").getString()},
                                             {"x", row.getColumn("x").getInt()},
                                             {"y", row.getColumn("y").getInt()},
                                             {"food", row.getColumn("food").getDouble()},
                                             {"artifact", row.getColumn("artifact").getDouble()},
                                             {"created", TimeText(row.getColumn("created_at").getInt64())}}));
    }
    return logs;
}

}  // namespace server
