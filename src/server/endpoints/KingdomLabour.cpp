/*
 * Turns the time that units spend at structures into finished buildings, food, artifacts,
 * experience and fatigue. A structure's row holds its number of workers, the member-seconds still
 * owed and the goal that follows from the two; ChangeWorkers recomputes them when the number
 * changes, and Complete, given the goal as its moment, ends a build or a turn and sets up what
 * follows. Deliver moves what units carry into their guild's stock. Between calls the state lives
 * in the database alone, so the steps work on rows and not on members of the class.
 */
#include "server/endpoints/KingdomLabour.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "server/endpoints/KingdomUnit.h"
#include "server/endpoints/KingdomWorld.h"

namespace server {
namespace {

constexpr double kSecondsOfContribution = 60;

// Rounds up, so the goal does not fall before the work is paid: 100 member-seconds owed to 3
// workers from moment 1000 take 33.3 seconds each and give 1034. `workers` must be above 0, which
// the callers check first.
int64_t GoalOf(int64_t at, double owed, int workers) {
    return at + static_cast<int64_t>(std::ceil(owed / workers));
}

}  // namespace

// A member of another type, such as a number written as text, also counts as 0.
double KingdomLabour::NumberOf(const Json& row, const char* name) {
    const Json& value = MemberOf(row, name);
    return value.is_number() ? value.get<double>() : 0;
}

// The pointer leads into `tables` itself, so it is good only as long as the tables stay in place.
// The first row of the type wins.
const Json* KingdomLabour::FindBaseIn(const Json& tables, const std::string& type) {
    for (const Json& row : MemberOf(tables, "kdStructureBases")) {
        if (TextOf(row, "type") == type) return &row;
    }
    return nullptr;
}

const Json& KingdomLabour::BaseIn(const Json& tables, const std::string& type) {
    if (const Json* row = FindBaseIn(tables, type)) return *row;
    throw Refusal(Code::BadRequest, "unknown structure");
}

void KingdomLabour::Complete(int64_t structureId, int64_t at) {
    auto row =
        call.database.Query("SELECT type, status, x, y, guild_id FROM kingdom_structures WHERE id = ?", structureId);
    row.executeStep();
    const std::string type = row.getColumn(0).getString();
    const bool isBuild = row.getColumn(1).getString() == "Build";
    const int x = row.getColumn(2).getInt();
    const int y = row.getColumn(3).getInt();
    const int64_t guildId = row.getColumn(4).getInt64();
    // A status other than "Build" is taken as the end of a work turn.
    if (isBuild) {
        CompleteBuild(structureId, type, x, y, guildId, at);
    } else {
        CompleteTurn(structureId, type, x, y, guildId, at);
    }
}

// The ids are read to the end before the callers begin, so that they can rewrite the same rows,
// and change the very status that this query filters by, while they loop.
std::vector<int64_t> KingdomLabour::UnitsAt(int64_t structureId, const char* status) const {
    auto units = call.database.Query(
        "SELECT id FROM kingdom_units WHERE season = ? AND status = ? AND target_id = ? ORDER BY id", world.number(),
        status, structureId);
    std::vector<int64_t> ids;
    while (units.executeStep()) ids.push_back(units.getColumn(0).getInt64());
    return ids;
}

void KingdomLabour::CompleteBuild(int64_t structureId, const std::string& type, int x, int y, int64_t guildId,
                                  int64_t at) {
    const Json& base = Base(type);
    const std::vector<int64_t> ids = UnitsAt(structureId, "Build");
    // Minutes of work per builder: a buildTime of 3600 with 2 builders gives 3600 / 2 / 60 = 30
    // experience each. Only those present at the end share it, whoever else helped before. The 1
    // keeps the division valid for a build without units.
    const double share =
        KingdomLabour::NumberOf(base, "buildTime") / std::max<size_t>(1, ids.size()) / kSecondsOfContribution;
    for (const int64_t id : ids) {
        KingdomUnit unit = *KingdomUnit::Find(call.database, id);
        unit.status = "Idle";
        unit.targetId = 0;
        // A computer's unit makes up its mind at once.
        unit.goal = unit.IsComputer() ? at : 0;
        unit.exp += std::floor(share);
        // One helping of the ground's fatigue for the whole build, however long it took.
        unit.AddFatigue(world.FatigueOf({x, y}));
        unit.Store(call.database);
    }
    if (type == "Castle") {
        // A castle stands on land of its own and produces a turn every working time by itself.
        call.database.Execute(
            "UPDATE kingdom_structures SET status = 'Work', user_count = 0, remain_time = 0, goal = ? WHERE id = ?",
            at + static_cast<int64_t>(KingdomLabour::NumberOf(base, "workTime")), structureId);
        // The new row lies on the castle's own cell and is idle from the start, which makes the
        // cell a place where Deliver accepts goods.
        call.database.Execute(
            "INSERT INTO kingdom_structures (season, guild_id, type, status, x, y) VALUES (?, ?, 'Territory', "
            "'Idle', ?, ?)",
            world.number(), guildId, x, y);
        return;
    }
    // The next turn is owed in full but has no goal while nobody works; ChangeWorkers takes
    // remain_time from here when the first worker comes.
    call.database.Execute(
        "UPDATE kingdom_structures SET status = 'Idle', user_count = 0, remain_time = ?, goal = 0 WHERE id = ?",
        KingdomLabour::NumberOf(base, "workTime"), structureId);
}

// Pays the guild first, then the workers, then opens the next turn. The yield does not depend on
// the number of workers: more of them only shorten the turn.
void KingdomLabour::CompleteTurn(int64_t structureId, const std::string& type, int x, int y, int64_t guildId,
                                 int64_t at) {
    const Json& base = Base(type);
    const Json* tile = world.TileAt(x, y);
    const bool isFarm = type == "Farm";
    // A cell that is not land has no tile and yields 0 by itself.
    double value = tile ? KingdomLabour::NumberOf(*tile, isFarm ? "food" : "artifact") : 0;
    // The bonus resource under a farm or mine adds its bonus while it lasts, and wears down by as much.
    auto resource = call.database.Query(
        "SELECT id, bonus, remain FROM kingdom_resources WHERE season = ? AND x = ? AND y = ? AND type = ? ORDER BY id "
        "LIMIT 1",
        world.number(), x, y, isFarm ? "Oasis" : "AncientRuin");
    if (resource.executeStep() && resource.getColumn(2).getDouble() > 0) {
        // Takes no more than is left: a bonus of 50 with 30 remaining adds 30 and leaves 0, after
        // which the check above skips the resource.
        const double bonus = std::min(resource.getColumn(1).getDouble(), resource.getColumn(2).getDouble());
        value += bonus;
        call.database.Execute("UPDATE kingdom_resources SET remain = remain - ? WHERE id = ?", bonus,
                              resource.getColumn(0).getInt64());
    }
    call.database.Execute(isFarm ? "UPDATE guilds SET food = food + ? WHERE id = ?"
                                 : "UPDATE guilds SET artifact = artifact + ? WHERE id = ?",
                          value, guildId);

    const double workTime = KingdomLabour::NumberOf(base, "workTime");
    const std::vector<int64_t> ids = UnitsAt(structureId, "Work");
    int staying = 0;
    for (const int64_t id : ids) {
        KingdomUnit unit = *KingdomUnit::Find(call.database, id);
        // Shared among all who worked, including those who stop below: 7200 seconds by 4 workers
        // give 7200 / 4 / 60 = 30 each.
        unit.exp += std::floor(workTime / static_cast<double>(ids.size()) / kSecondsOfContribution);
        unit.AddFatigue(world.FatigueOf({x, y}));
        // Who is worn out stops; the others start the next turn.
        if (unit.IsTired()) {
            unit.status = "Idle";
            unit.targetId = 0;
            unit.goal = unit.IsComputer() ? at : 0;
        } else {
            ++staying;
        }
        unit.Store(call.database);
    }
    // The count is set anew from the units that stay, and a full turn is owed again: 7200
    // member-seconds by 3 units from moment 5000 end at 7400. `stacked` sums up the yields, bonus
    // included.
    if (staying > 0) {
        call.database.Execute(
            "UPDATE kingdom_structures SET status = 'Work', user_count = ?, remain_time = ?, stacked = stacked + ?, "
            "goal = ? WHERE id = ?",
            staying, workTime, value, GoalOf(at, workTime, staying), structureId);
    } else {
        call.database.Execute(
            "UPDATE kingdom_structures SET status = 'Idle', user_count = 0, remain_time = ?, stacked = stacked + ?, "
            "goal = 0 WHERE id = ?",
            workTime, value, structureId);
    }
}

// The work owed is worked out with the old number of workers and then spread over the new one.
// With goal 1300, moment 1000 and 2 workers, 600 is owed; a third worker moves the goal to 1200.
void KingdomLabour::ChangeWorkers(int64_t structureId, int64_t at, int delta) {
    auto row = call.database.Query(
        "SELECT type, status, user_count, remain_time, goal FROM kingdom_structures WHERE id = ?", structureId);
    if (!row.executeStep()) return;
    const std::string type = row.getColumn(0).getString();
    const std::string status = row.getColumn(1).getString();
    const int workers = row.getColumn(2).getInt();
    const int64_t goal = row.getColumn(4).getInt64();
    // With a goal running, the time left tells what is owed and the stored remain_time is out of
    // date; without one, remain_time is the truth.
    const double owed = goal > 0 ? static_cast<double>(goal - at) * std::max(1, workers) : row.getColumn(3).getDouble();
    const int now = std::max(0, workers + delta);
    std::string next = status;
    // A build keeps its status even when the last builder leaves: it pauses, with what it still
    // owes kept in remain_time and no goal.
    if (status == "Idle" || status == "Work") next = now > 0 ? "Work" : "Idle";
    call.database.Execute(
        "UPDATE kingdom_structures SET status = ?, user_count = ?, remain_time = ?, goal = ? WHERE id = ?", next, now,
        std::max(0.0, owed), now > 0 ? GoalOf(at, std::max(0.0, owed), now) : 0, structureId);
}

// Changes the units only; the structure's own count and goal stay as they are. Units with this
// target but another status are not touched.
void KingdomLabour::Release(int64_t structureId) {
    call.database.Execute(
        "UPDATE kingdom_units SET status = 'Idle', target_id = 0, goal = 0 WHERE season = ? AND target_id = ? "
        "AND status IN ('Build', 'Work')",
        world.number(), structureId);
}

void KingdomLabour::Deliver() {
    // EXISTS instead of a join lists a carrier once, even if several territory rows match its
    // cell. Moving units are left out because their row still holds the cell they set out from.
    auto carriers = call.database.Query(
        "SELECT u.id, u.guild_id, u.food, u.artifact FROM kingdom_units u WHERE u.season = ?1 "
        "AND (u.food != 0 OR u.artifact != 0) AND u.status NOT IN ('Move', 'Respawn') AND EXISTS (SELECT 1 FROM "
        "kingdom_structures s WHERE s.season = ?1 AND s.guild_id = u.guild_id AND s.type = 'Territory' "
        "AND s.status IN ('Idle', 'Work') AND s.x = u.x AND s.y = u.y) ORDER BY u.id",
        world.number());
    // Gathered first, since the loop below changes the columns that the query filters by.
    std::vector<std::tuple<int64_t, int64_t, double, double>> found;
    while (carriers.executeStep()) {
        found.emplace_back(carriers.getColumn(0).getInt64(), carriers.getColumn(1).getInt64(),
                           carriers.getColumn(2).getDouble(), carriers.getColumn(3).getDouble());
    }
    for (const auto& [unitId, guildId, food, artifact] : found) {
        call.database.Execute("UPDATE guilds SET food = food + ?, artifact = artifact + ? WHERE id = ?", food, artifact,
                              guildId);
        // Emptying the unit goes with the payment above; without it the next call would pay the
        // same goods again.
        call.database.Execute("UPDATE kingdom_units SET food = 0, artifact = 0 WHERE id = ?", unitId);
    }
}

}  // namespace server
