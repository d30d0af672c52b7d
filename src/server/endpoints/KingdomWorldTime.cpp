// The kingdom's time: every goal that has come, of units, castles and labour, done one after the other in time
// order inside the call that needs them. So the state at a moment is the same however often, and by whom, it was
// asked for on the way there.

#include <algorithm>

#include "server/endpoints/GuildBook.h"
#include "server/endpoints/KingdomComputers.h"
#include "server/endpoints/KingdomFights.h"
#include "server/endpoints/KingdomLabour.h"
#include "server/endpoints/KingdomWorld.h"

namespace server {
namespace {

/// A castle gathers its land's yield and this much food of its own each turn.
constexpr double kCastleFood = 5;
constexpr int64_t kDefaultTurnSeconds = 3600;
constexpr int kDigitSteps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

}  // namespace

void KingdomWorld::Settle() {
    SettleUntil(Seconds(call.now));
}

void KingdomWorld::SettleUntil(int64_t until) {
    KingdomLabour labour(call, *this);
    while (const std::optional<Goal> goal = NextGoal(until)) {
        Reach(*goal, labour);
        // After every goal, so that the state between two goals is the same wherever a slice ends.
        labour.Deliver();
        // What the goals changed is kept, and the call runs again from its start to take the next one.
        if (call.IsPastSlice()) throw MoreToSettle{};
    }
    labour.Deliver();
}

std::optional<KingdomWorld::Goal> KingdomWorld::NextGoal(int64_t until) const {
    auto structure = call.database.Query(
        "SELECT goal, id, type = 'Castle' AND status = 'Work' FROM kingdom_structures WHERE season = ? AND goal > 0 "
        "AND goal <= ? AND status IN ('Build', 'Work') ORDER BY goal, id LIMIT 1",
        season, until);
    auto unit = call.database.Query(
        "SELECT goal, id, status = 'Attack' FROM kingdom_units WHERE season = ? AND goal > 0 AND goal <= ? "
        "ORDER BY goal, id LIMIT 1",
        season, until);
    const bool hasStructure = structure.executeStep();
    const bool hasUnit = unit.executeStep();
    if (!hasStructure && !hasUnit) return std::nullopt;
    // Ties go to the structures, then to the oldest row, so that every call takes them in one order.
    const bool isStructure =
        hasStructure && (!hasUnit || structure.getColumn(0).getInt64() <= unit.getColumn(0).getInt64());
    PreparedStatement& next = isStructure ? structure : unit;
    return Goal{.at = next.getColumn(0).getInt64(),
                .isStructure = isStructure,
                .id = next.getColumn(1).getInt64(),
                .isSpecial = next.getColumn(2).getInt() != 0};
}

void KingdomWorld::Reach(const Goal& goal, KingdomLabour& labour) {
    if (goal.isStructure) {
        // A castle's turn is its own; a build or a farm's and mine's turn is its workers'.
        if (goal.isSpecial) {
            TurnCastle(goal.id, goal.at);
        } else {
            labour.Complete(goal.id, goal.at);
        }
    } else if (goal.isSpecial) {
        KingdomFights(call, *this).Expire(goal.id, goal.at);
    } else {
        ReachGoal(goal.id, goal.at);
    }
}

void KingdomWorld::TurnCastle(int64_t castleId, int64_t at) {
    auto castle = call.database.Query("SELECT guild_id, x, y FROM kingdom_structures WHERE id = ?", castleId);
    castle.executeStep();
    const int64_t guildId = castle.getColumn(0).getInt64();
    std::vector<Cell> land;
    auto territories = call.database.Query(
        "SELECT x, y FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = 'Territory' "
        "AND status IN ('Idle', 'Work') ORDER BY id",
        season, guildId);
    while (territories.executeStep())
        land.push_back({territories.getColumn(0).getInt(), territories.getColumn(1).getInt()});
    // Without land of its own a castle works its own tile.
    if (land.empty()) land.push_back({castle.getColumn(1).getInt(), castle.getColumn(2).getInt()});
    double food = kCastleFood;
    double artifact = 0;
    for (const Cell cell : land) {
        if (const Json* row = TileAt(cell.x, cell.y)) {
            food += KingdomLabour::NumberOf(*row, "food");
            artifact += KingdomLabour::NumberOf(*row, "artifact");
        }
    }
    const Json* base = KingdomLabour::FindBaseIn(call.content.tables, "Castle");
    const double turn = base ? KingdomLabour::NumberOf(*base, "workTime") : 0;
    call.database.Execute("UPDATE kingdom_structures SET goal = ?, stacked = stacked + ? WHERE id = ?",
                          at + (turn > 0 ? static_cast<int64_t>(turn) : kDefaultTurnSeconds), food + artifact,
                          castleId);
    call.database.Execute("UPDATE guilds SET food = food + ?, artifact = artifact + ? WHERE id = ?", food, artifact,
                          guildId);
}

void KingdomWorld::ReachGoal(int64_t unitId, int64_t at) {
    KingdomUnit unit = *KingdomUnit::Find(call.database, unitId);
    if (unit.status == "Move") {
        for (const char digit : unit.paths) {
            if (digit < '1' || digit > '8') continue;
            const auto& [dx, dy] = kDigitSteps[digit - '1'];
            unit.x += dx;
            unit.y += dy;
            unit.AddFatigue(FatigueOf({unit.x, unit.y}));
        }
    } else if (unit.status == "Rest") {
        unit.fatigue = 0;
    }
    if (unit.status != "Build" && unit.status != "Work") {
        unit.status = "Idle";
        unit.paths.clear();
        unit.start = 0;
    }
    unit.goal = 0;
    unit.Store(call.database);
    if (unit.IsComputer()) KingdomComputers(call, *this).Decide(unit, at);
}

}  // namespace server
