// What the players' and the computer's units share on the map: the ways over land, who holds a cell, the prices of
// structures and the loot of a resource.

#include <cmath>
#include <deque>

#include "mapgen/MapRandom.h"
#include "server/endpoints/KingdomFights.h"
#include "server/endpoints/KingdomLabour.h"
#include "server/endpoints/KingdomWorld.h"

namespace server {
namespace {

// North, east, south and west as x and y offsets, with y growing southwards. Diagonal neighbours
// are left out, so they never lower a territory's price.
constexpr int kSideSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr int kLootLeast = 10;
constexpr int kLootMost = 30;
constexpr int64_t kLootCooldownSeconds = 1800;

}  // namespace

// Measures distances outwards from `to`, then walks from `from` downhill, one step nearer each
// time. Of several equally short ways the lowest digit wins at each cell, so the same map and ends
// give the same path. A `from` that is not land is never reached and gives an empty path.
std::string KingdomWorld::PathTo(Cell from, Cell to, size_t steps) const {
    const int size = static_cast<int>(heights.size());
    if (!IsLand(to.x, to.y) || (from.x == to.x && from.y == to.y)) return {};
    // Breadth first from the goal, so that each cell knows its next step towards it.
    std::vector<int> distance(static_cast<size_t>(size * size), -1);
    // Takes the grid as square: with a size of 10, the cell (2, 3) has index 23. Cells outside the
    // grid must be ruled out before this is called.
    const auto index = [size](Cell cell) { return static_cast<size_t>(cell.x * size + cell.y); };
    std::deque<Cell> open{to};
    distance[index(to)] = 0;
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        // Stopping here is early enough: cells leave the queue in order of distance, so every cell
        // nearer to the goal already has its number.
        if (cell.x == from.x && cell.y == from.y) break;
        for (char digit = '1'; digit <= '8'; ++digit) {
            const Cell next = *Step(cell, digit);
            // The land check has to come first, because a neighbour of an edge cell may have no
            // place in `distance`.
            if (!IsLand(next.x, next.y) || distance[index(next)] >= 0) continue;
            distance[index(next)] = distance[index(cell)] + 1;
            open.push_back(next);
        }
    }
    if (from.x < 0 || from.y < 0 || from.x >= size || from.y >= size || distance[index(from)] < 0) return {};
    std::string digits;
    Cell cell = from;
    // With a distance of 7 and `steps` of 3, the walk ends after three digits on a cell 4 steps
    // from the goal: the start of a shortest walk.
    while (distance[index(cell)] > 0 && digits.size() < steps) {
        for (char digit = '1'; digit <= '8'; ++digit) {
            const Cell next = *Step(cell, digit);
            // An unvisited cell holds -1 and cannot match, since the current distance is at least
            // 1 and the number sought at least 0.
            if (IsLand(next.x, next.y) && distance[index(next)] == distance[index(cell)] - 1) {
                digits += digit;
                cell = next;
                break;
            }
        }
    }
    return digits;
}

bool KingdomWorld::HasRunning(const char* type, int64_t guildId, Cell at) const {
    auto row = call.database.Query(
        "SELECT COUNT(*) FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = ? "
        "AND status IN ('Idle', 'Work') AND x = ? AND y = ?",
        season, guildId, type, at.x, at.y);
    // A count gives one row even when nothing matches, so the result of the step needs no check.
    row.executeStep();
    return row.getColumn(0).getInt() > 0;
}

int64_t KingdomWorld::TerritoryOwner(Cell at) const {
    auto owner = call.database.Query(
        "SELECT guild_id FROM kingdom_structures WHERE season = ? AND type = 'Territory' AND status IN ('Idle', "
        "'Work') AND x = ? AND y = ? ORDER BY id LIMIT 1",
        season, at.x, at.y);
    // Zero stands for no owner, and `TakeLoot` relies on that. Should several rows hold the cell,
    // the lowest id decides.
    return owner.executeStep() ? owner.getColumn(0).getInt64() : 0;
}

std::optional<KingdomWorld::Cell> KingdomWorld::CastleOf(int64_t guildId, bool isBuiltOnly) const {
    auto castle = call.database.Query(
        isBuiltOnly ? "SELECT x, y FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = 'Castle' "
                      "AND status IN ('Build', 'Idle', 'Work') ORDER BY id LIMIT 1"
                    : "SELECT x, y FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = 'Castle' "
                      "ORDER BY id LIMIT 1",
        season, guildId);
    if (!castle.executeStep()) return std::nullopt;
    return Cell{castle.getColumn(0).getInt(), castle.getColumn(1).getInt()};
}

// Only a territory's price depends on the place; other types cost their `buildPrice` as it stands.
// With a base price of 100, two open sides and a castle 3 and 4 cells away, the multiplier is 2
// and the distance 5, which makes 1000.
std::optional<double> KingdomWorld::PriceOf(const std::string& type, int64_t guildId, Cell at) const {
    const double price = KingdomLabour::NumberOf(KingdomLabour::BaseIn(call.content.tables, type), "buildPrice");
    if (type != "Territory") return price;
    const auto castle = CastleOf(guildId, false);
    if (!castle) return std::nullopt;
    int open = 0;
    // A side counts as open unless the guild's own territory runs there, so one still in `Build`
    // raises the price too. The multiplier goes from 1 with no open side to 3 with four.
    for (const auto& [dx, dy] : kSideSteps) open += HasRunning("Territory", guildId, {at.x + dx, at.y + dy}) ? 0 : 1;
    // Worked out in single precision, as the game shows it.
    const float multiplier = 1.f + 0.5f * static_cast<float>(open);
    const float distance = std::sqrt(
        static_cast<float>((castle->x - at.x) * (castle->x - at.x) + (castle->y - at.y) * (castle->y - at.y)));
    return std::floor(multiplier * static_cast<float>(price) * distance);
}

// Changes the caller's `unit` as well as its stored row. Without a resource on the cell it returns
// before anything is changed or logged.
void KingdomWorld::TakeLoot(KingdomUnit& unit, int64_t at) {
    auto resource = call.database.Query(
        "SELECT id, type, remain FROM kingdom_resources WHERE season = ? AND x = ? AND y = ? ORDER BY id LIMIT 1",
        season, unit.x, unit.y);
    if (!resource.executeStep()) return;
    const int64_t resourceId = resource.getColumn(0).getInt64();
    const bool isFood = resource.getColumn(1).getString() == "Oasis";
    const double remain = resource.getColumn(2).getDouble();
    const int64_t ownerId = TerritoryOwner({unit.x, unit.y});
    // The same loot for the same resource and moment, however the request is repeated.
    MapRandom random(static_cast<uint64_t>(resourceId) * 1'000'003ULL + static_cast<uint64_t>(at));
    // The smaller of the two keeps `remain` from falling below zero: a draw of 24 from a resource
    // with 7 left yields 7.
    const double amount = std::min<double>(remain, random.Range(kLootLeast, kLootMost + 1));
    (isFood ? unit.food : unit.artifact) += amount;
    unit.AddFatigue(FatigueOf({unit.x, unit.y}));
    // Taking the later time means that a new loot can prolong the chaotic state but never shorten
    // it.
    if (ownerId != 0) unit.chaotic = std::max(unit.chaotic, at + KingdomFights::kChaoticSeconds);
    unit.Store(call.database);
    // Loot at second 10000 sets `goal` to 11800. `NextGoal` reads only structures and units, so
    // `Settle` does not stop at this time.
    call.database.Execute("UPDATE kingdom_resources SET remain = remain - ?, goal = ? WHERE id = ?", amount,
                          at + kLootCooldownSeconds, resourceId);
    // The fraction is dropped in the news only: 12.7 food reads as 12, while the unit carries the
    // full amount.
    const std::string info = unit.Name(call.database) + ">" + (isFood ? "Food" : "Artifact") + ">" +
                             std::to_string(static_cast<int64_t>(amount));
    // Both entries name the looting unit and its cell; only the guild that reads them and the code
    // differ.
    const auto log = [&](int64_t guildId, const char* code) {
        call.database.Execute(
            "INSERT INTO kingdom_logs (season, guild_id, user_id, code, log, info, x, y, created_at) "
            "VALUES (?, ?, ?, ?, 'Loot', ?, ?, ?, ?)",
            season, guildId, unit.id, code, info, unit.x, unit.y, at);
    };
    log(unit.guildId, "Attack");
    if (ownerId != 0) log(ownerId, "Defence");
}

}  // namespace server
