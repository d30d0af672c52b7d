#include "server/endpoints/KingdomWorld.h"

#include <algorithm>
#include <cmath>

#include "mapgen/KdMapGenerator.h"
#include "mapgen/MapRandom.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/KingdomLabour.h"
#include "server/endpoints/KingdomSeasons.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr float kSight = 3;
constexpr int kComputerUnitsAtMost = 6;
/// How long a computer unit stands before it walks on, and how far from its castle it goes.
constexpr int64_t kComputerPauseSeconds = 300;
constexpr int kComputerRange = 3;
/// A long absence settles only its last day of walks and turns, which looks the same.
constexpr int64_t kSettledAtMostSeconds = 24 * 3600;
constexpr int kWalksSettledAtMost = 300;
constexpr size_t kLogsSent = 100;
constexpr int64_t kDefaultMoveSeconds = 60;

/// Where the computer's castles stand, as shares of the map's side.
constexpr std::pair<float, float> kCastleAnchors[] = {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.3f, 0.7f},
                                                      {0.7f, 0.7f}, {0.5f, 0.5f}, {0.5f, 0.2f}};
constexpr int kSideSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr int kDigitSteps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

Json GridJson(const KingdomWorld::Grid& grid) {
    Json columns = Json::array();
    for (const auto& column : grid) columns.push_back(column);
    return columns;
}

KingdomWorld::Grid GridOf(const std::string& text) {
    return Json::parse(text).get<KingdomWorld::Grid>();
}

std::string TimeText(int64_t seconds) {
    return seconds == 0 ? "2000-01-01T00:00:00Z" : ToText(Time(std::chrono::seconds(seconds)));
}

const Json* TileRow(const Json& tables, int id) {
    for (const Json& row : MemberOf(tables, "kdTileBases")) {
        if (MemberOf(row, "id") == id) return &row;
    }
    return nullptr;
}

}  // namespace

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

KingdomWorld::KingdomWorld(Call& call, GuildBook& book, int season) : call(call), book(book), season(season) {}

void KingdomWorld::Prepare() {
    auto stored = call.database.Query("SELECT map, high FROM kingdom_maps WHERE season = ?", season);
    if (stored.executeStep()) {
        tiles = GridOf(stored.getColumn("map").getString());
        heights = GridOf(stored.getColumn("high").getString());
        return;
    }
    // A new season's map: the seasons before it end first.
    KingdomSeasons(call).SettleBefore(season);
    KdMapGenerator generator(static_cast<uint64_t>(season));
    generator.mapSize = kMapSize;
    std::vector<KdMapGenerator::TileDefinition> definitions;
    for (const Json& row : MemberOf(call.content.tables, "kdTileBases")) {
        KdMapGenerator::Terrain terrain{};
        if (!KdMapGenerator::ParseTerrain(TextOf(row, "type"), terrain)) terrain = KdMapGenerator::Terrain::Water;
        definitions.push_back({MemberOf(row, "id").get<int>(), terrain});
    }
    generator.InitTileSet(definitions);
    const auto made = generator.GenerateSeasonMap();
    tiles = made.map;
    heights = made.high;
    call.database.Execute("INSERT INTO kingdom_maps (season, map, high) VALUES (?, ?, ?)", season,
                          GridJson(tiles).dump(), GridJson(heights).dump());
    static constexpr const char* kBonusNames[] = {"Oasis", "AncientRuin", "MonsterTower"};
    for (const auto& resource : made.resources) {
        call.database.Execute(
            "INSERT INTO kingdom_resources (season, type, x, y, bonus, remain, total) VALUES (?, ?, ?, ?, ?, ?, ?)",
            season, kBonusNames[static_cast<int>(resource.type)], resource.x, resource.y, resource.bonus,
            resource.remain, resource.total);
    }
    auto guilds = call.database.Query("SELECT id FROM guilds WHERE behaviour != '' ORDER BY id");
    size_t anchor = 0;
    while (guilds.executeStep() && anchor < std::size(kCastleAnchors)) {
        const auto [shareX, shareY] = kCastleAnchors[anchor++];
        PlaceComputerGuild(guilds.getColumn(0).getInt64(),
                           {static_cast<int>(shareX * kMapSize), static_cast<int>(shareY * kMapSize)});
    }
}

bool KingdomWorld::IsLand(int x, int y) const {
    return x >= 0 && y >= 0 && x < static_cast<int>(heights.size()) && y < static_cast<int>(heights[x].size()) &&
           heights[x][y] > 0;
}

std::optional<KingdomWorld::Cell> KingdomWorld::NearestLand(Cell from) const {
    for (int ring = 0; ring < kMapSize; ++ring) {
        for (int i = -ring; i <= ring; ++i) {
            for (int j = -ring; j <= ring; ++j) {
                if (std::max(std::abs(i), std::abs(j)) == ring && IsLand(from.x + i, from.y + j)) {
                    return Cell{from.x + i, from.y + j};
                }
            }
        }
    }
    return std::nullopt;
}

void KingdomWorld::PlaceComputerGuild(int64_t guildId, Cell anchor) {
    const auto castle = NearestLand(anchor);
    if (!castle) return;
    const int64_t now = GuildBook::Seconds(call.now);
    const auto build = [&](const char* type, const char* status, Cell cell, int64_t goal) {
        call.database.Execute(
            "INSERT INTO kingdom_structures (season, guild_id, type, status, x, y, goal) VALUES (?, ?, ?, ?, ?, ?, ?)",
            season, guildId, type, status, cell.x, cell.y, goal);
    };
    build("Castle", "Work", *castle, now + 3600);
    std::vector<Cell> territories;
    for (const auto& [dx, dy] : kSideSteps) {
        const Cell side{castle->x + dx, castle->y + dy};
        if (IsLand(side.x, side.y)) territories.push_back(side);
    }
    for (const Cell& side : territories) build("Territory", "Idle", side, 0);
    if (!territories.empty()) build("Farm", "Idle", territories.front(), 0);
    if (territories.size() > 2) build("WatchT", "Idle", territories[2], 0);

    auto members = call.database.Query(
        "SELECT player_id FROM guild_members WHERE guild_id = ? AND rank > 0 ORDER BY rank DESC, id LIMIT ?", guildId,
        kComputerUnitsAtMost);
    int64_t stagger = 0;
    while (members.executeStep()) {
        auto unit = call.database.Query(
            "INSERT INTO kingdom_units (season, guild_id, player_id, x, y, goal) VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
            season, guildId, members.getColumn(0).getInt64(), castle->x, castle->y, now + stagger);
        unit.executeStep();
        stagger += 60;
    }
}

std::optional<KingdomWorld::Cell> KingdomWorld::Step(Cell from, char digit) {
    if (digit < '1' || digit > '8') return std::nullopt;
    const auto& [dx, dy] = kDigitSteps[digit - '1'];
    return Cell{from.x + dx, from.y + dy};
}

const Json* KingdomWorld::TileAt(int x, int y) const {
    return IsLand(x, y) ? TileRow(call.content.tables, tiles[x][y]) : nullptr;
}

int KingdomWorld::MoveSeconds(Cell to, bool isDiagonal) const {
    const Json* row = IsLand(to.x, to.y) ? TileRow(call.content.tables, tiles[to.x][to.y]) : nullptr;
    const double seconds = row ? MemberOf(*row, "moveTime").get<double>() : kDefaultMoveSeconds;
    return static_cast<int>(std::floor((isDiagonal ? std::sqrt(2.0) : 1.0) * seconds));
}

float KingdomWorld::FatigueOf(Cell cell) const {
    const Json* row = IsLand(cell.x, cell.y) ? TileRow(call.content.tables, tiles[cell.x][cell.y]) : nullptr;
    const Json& fatigue = row ? MemberOf(*row, "fatigue") : Json();
    return fatigue.is_number() ? fatigue.get<float>() : 0;
}

void KingdomWorld::SendOn(int64_t unitId, int64_t guildId, Cell at, int64_t from) {
    auto castle = call.database.Query(
        "SELECT x, y FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = 'Castle' LIMIT 1", season,
        guildId);
    const Cell home = castle.executeStep() ? Cell{castle.getColumn(0).getInt(), castle.getColumn(1).getInt()} : at;
    // The same walk for the same unit and moment, however often it is settled.
    MapRandom random(static_cast<uint64_t>(unitId) * 1'000'003ULL + static_cast<uint64_t>(from));
    std::string paths;
    Cell cell = at;
    int64_t seconds = 0;
    const int steps = 1 + random.Range(0, 3);
    for (int step = 0; step < steps; ++step) {
        const int firstDigit = random.Range(0, 8);
        for (int turn = 0; turn < 8; ++turn) {
            const int digit = (firstDigit + turn) % 8;
            const Cell next{cell.x + kDigitSteps[digit][0], cell.y + kDigitSteps[digit][1]};
            if (!IsLand(next.x, next.y) ||
                std::max(std::abs(next.x - home.x), std::abs(next.y - home.y)) > kComputerRange) {
                continue;
            }
            paths += static_cast<char>('1' + digit);
            seconds += MoveSeconds(next, digit % 2 == 1);
            cell = next;
            break;
        }
    }
    if (paths.empty()) {
        call.database.Execute("UPDATE kingdom_units SET goal = ? WHERE id = ?", from + kComputerPauseSeconds, unitId);
        return;
    }
    call.database.Execute("UPDATE kingdom_units SET status = 'Move', paths = ?, start = ?, goal = ? WHERE id = ?",
                          paths, from, from + seconds, unitId);
}

void KingdomWorld::Settle() {
    const int64_t now = GuildBook::Seconds(call.now);
    const int64_t earliest = now - kSettledAtMostSeconds;
    KingdomLabour labour(call, *this);
    labour.Settle(now);

    // The turns of the castles, which gather what their territories hold.
    auto castles = call.database.Query(
        "SELECT id, guild_id, goal FROM kingdom_structures WHERE season = ? AND type = 'Castle' AND status = 'Work' "
        "AND goal > 0 AND goal <= ?",
        season, now);
    while (castles.executeStep()) {
        const int64_t castleId = castles.getColumn(0).getInt64();
        const int64_t guildId = castles.getColumn(1).getInt64();
        int64_t goal = std::max(castles.getColumn(2).getInt64(), earliest);
        double food = 0;
        double artifact = 0;
        auto territories = call.database.Query(
            "SELECT x, y FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = 'Territory' "
            "AND status IN ('Idle', 'Work')",
            season, guildId);
        while (territories.executeStep()) {
            const int x = territories.getColumn(0).getInt();
            const int y = territories.getColumn(1).getInt();
            if (const Json* row = IsLand(x, y) ? TileRow(call.content.tables, tiles[x][y]) : nullptr) {
                food += MemberOf(*row, "food").is_number() ? MemberOf(*row, "food").get<double>() : 0;
                artifact += MemberOf(*row, "artifact").is_number() ? MemberOf(*row, "artifact").get<double>() : 0;
            }
        }
        int turns = 0;
        while (goal <= now) {
            goal += 3600;
            ++turns;
        }
        call.database.Execute("UPDATE kingdom_structures SET goal = ?, stacked = stacked + ? WHERE id = ?", goal,
                              turns * (food + artifact), castleId);
        call.database.Execute("UPDATE guilds SET food = food + ?, artifact = artifact + ? WHERE id = ?", turns * food,
                              turns * artifact, guildId);
    }
    call.database.Execute(
        "UPDATE kingdom_structures SET status = 'Idle', user_count = 0, goal = 0 WHERE season = ? AND status = 'Build' "
        "AND goal > 0 AND goal <= ?",
        season, now);

    struct Unit {
        int64_t id, guildId;
        bool isComputer;
        std::string status, paths;
        Cell cell;
        float fatigue;
        int64_t start, goal;
    };
    std::vector<Unit> due;
    auto rows = call.database.Query(
        "SELECT id, guild_id, status, paths, x, y, fatigue, start, goal, player_id FROM kingdom_units "
        "WHERE season = ? AND goal > 0 AND goal <= ? "
        "AND status IN ('Idle', 'Move', 'Rest', 'Respawn')",
        season, now);
    while (rows.executeStep()) {
        due.push_back({rows.getColumn(0).getInt64(), rows.getColumn(1).getInt64(),
                       rows.getColumn(9).getInt64() >= kFirstComputerPlayerId, rows.getColumn(2).getString(),
                       rows.getColumn(3).getString(), Cell{rows.getColumn(4).getInt(), rows.getColumn(5).getInt()},
                       static_cast<float>(rows.getColumn(6).getDouble()), rows.getColumn(7).getInt64(),
                       rows.getColumn(8).getInt64()});
    }
    for (Unit& unit : due) {
        for (int walk = 0; walk < kWalksSettledAtMost && unit.goal > 0 && unit.goal <= now; ++walk) {
            if (unit.status == "Idle") {
                // A computer unit's pause is over; nobody else waits while standing.
                if (!unit.isComputer) {
                    call.database.Execute("UPDATE kingdom_units SET goal = 0 WHERE id = ?", unit.id);
                    break;
                }
                SendOn(unit.id, unit.guildId, unit.cell, std::max(unit.goal, earliest));
                auto next =
                    call.database.Query("SELECT status, paths, start, goal FROM kingdom_units WHERE id = ?", unit.id);
                next.executeStep();
                unit.status = next.getColumn(0).getString();
                unit.paths = next.getColumn(1).getString();
                unit.goal = next.getColumn(3).getInt64();
                continue;
            }
            if (unit.status == "Move") {
                for (const char digit : unit.paths) {
                    if (digit < '1' || digit > '8') continue;
                    const int index = digit - '1';
                    unit.cell = {unit.cell.x + kDigitSteps[index][0], unit.cell.y + kDigitSteps[index][1]};
                    unit.fatigue += unit.isComputer ? 0 : FatigueOf(unit.cell);
                }
                unit.fatigue = std::min(unit.fatigue, 100.f);
            } else if (unit.status == "Rest") {
                unit.fatigue = 0;
            }
            const int64_t arrived = std::max(unit.goal, earliest);
            unit.status = "Idle";
            unit.paths.clear();
            call.database.Execute(
                "UPDATE kingdom_units SET status = 'Idle', paths = '', x = ?, y = ?, fatigue = ?, start = 0, goal = ? "
                "WHERE id = ?",
                unit.cell.x, unit.cell.y, unit.fatigue, unit.isComputer ? arrived + kComputerPauseSeconds : 0, unit.id);
            if (!unit.isComputer) break;
            // A computer unit does not tire, and sets out again once its pause is over.
            unit.goal = arrived + kComputerPauseSeconds;
        }
    }
    labour.Deliver();
}

int64_t KingdomWorld::RequireUnit(int64_t guildId, int64_t playerId) {
    auto found = call.database.Query("SELECT id, guild_id FROM kingdom_units WHERE season = ? AND player_id = ?",
                                     season, playerId);
    if (found.executeStep()) {
        const int64_t unitId = found.getColumn(0).getInt64();
        // A member who changed guilds takes the unit along.
        if (found.getColumn(1).getInt64() != guildId) {
            call.database.Execute("UPDATE kingdom_units SET guild_id = ? WHERE id = ?", guildId, unitId);
        }
        return unitId;
    }
    auto castle = call.database.Query(
        "SELECT x, y FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = 'Castle' LIMIT 1", season,
        guildId);
    std::optional<Cell> cell;
    if (castle.executeStep()) cell = Cell{castle.getColumn(0).getInt(), castle.getColumn(1).getInt()};
    if (!cell) {
        MapRandom random(static_cast<uint64_t>(playerId));
        const int x = random.Range(0, kMapSize);
        cell = NearestLand({x, random.Range(0, kMapSize)});
    }
    if (!cell) cell = Cell{0, 0};
    auto unit = call.database.Query(
        "INSERT INTO kingdom_units (season, guild_id, player_id, x, y) VALUES (?, ?, ?, ?, ?) RETURNING id", season,
        guildId, playerId, cell->x, cell->y);
    unit.executeStep();
    return unit.getColumn(0).getInt64();
}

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

std::vector<KingdomWorld::Cell> KingdomWorld::Sight(int64_t guildId, int64_t playerId) const {
    std::vector<Cell> centres;
    auto mine =
        call.database.Query("SELECT x, y FROM kingdom_units WHERE season = ? AND player_id = ?", season, playerId);
    if (mine.executeStep()) centres.push_back({mine.getColumn(0).getInt(), mine.getColumn(1).getInt()});
    // Watch towers see only while the guild has food, as the game shows them.
    auto food = call.database.Query("SELECT food FROM guilds WHERE id = ?", guildId);
    if (food.executeStep() && food.getColumn(0).getDouble() >= 1) {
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
    const int64_t now = GuildBook::Seconds(call.now);
    Json units = Json::array();
    auto row = call.database.Query(
        "SELECT u.*, m.id AS member_id, m.name, m.rank, g.name AS guild_name, g.flag_color, g.mark_code "
        "FROM kingdom_units u JOIN guilds g ON g.id = u.guild_id "
        "JOIN guild_members m ON m.guild_id = u.guild_id AND m.player_id = u.player_id AND m.rank > 0 "
        "WHERE u.season = ? ORDER BY u.id",
        season);
    while (row.executeStep()) {
        const int x = row.getColumn("x").getInt();
        const int y = row.getColumn("y").getInt();
        const std::string status = row.getColumn("status").getString();
        const bool isSeen = row.getColumn("guild_id").getInt64() == guildId ||
                            row.getColumn("chaotic").getInt64() > now || status == "Attack" ||
                            row.getColumn("attacker").getInt() != 0 || std::ranges::any_of(sight, [&](Cell centre) {
                                return static_cast<float>(std::abs(centre.x - x) + std::abs(centre.y - y)) <= kSight;
                            });
        if (!isSeen) continue;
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

Json KingdomWorld::Logs() const {
    Json logs = Json::array();
    auto row = call.database.Query("SELECT * FROM kingdom_logs WHERE season = ? ORDER BY id DESC LIMIT ?", season,
                                   static_cast<int64_t>(kLogsSent));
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
