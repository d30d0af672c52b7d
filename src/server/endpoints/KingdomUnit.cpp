/*
 * Loads one unit's row into a plain copy, writes it back and keeps its fatigue within bounds.
 * Callers find a unit, change the copy and store it. Store writes nearly the whole row, so
 * whatever else changed that row between the two calls is overwritten; read the unit after such
 * changes, not before.
 */
#include "server/endpoints/KingdomUnit.h"

#include <algorithm>

namespace server {

// The columns are read by name, so their order in the table does not matter. Empty if there is no
// such unit.
std::optional<KingdomUnit> KingdomUnit::Find(Database& database, int64_t id) {
    auto row = database.Query("SELECT * FROM kingdom_units WHERE id = ?", id);
    if (!row.executeStep()) return std::nullopt;
    KingdomUnit unit;
    unit.id = id;
    unit.guildId = row.getColumn("guild_id").getInt64();
    unit.playerId = row.getColumn("player_id").getInt64();
    unit.status = row.getColumn("status").getString();
    unit.paths = row.getColumn("paths").getString();
    unit.x = row.getColumn("x").getInt();
    unit.y = row.getColumn("y").getInt();
    unit.fatigue = row.getColumn("fatigue").getDouble();
    unit.exp = row.getColumn("exp").getDouble();
    unit.targetId = row.getColumn("target_id").getInt64();
    unit.attacker = row.getColumn("attacker").getInt64();
    unit.sprint = row.getColumn("sprint").getInt();
    unit.food = row.getColumn("food").getDouble();
    unit.artifact = row.getColumn("artifact").getDouble();
    unit.start = row.getColumn("start").getInt64();
    unit.goal = row.getColumn("goal").getInt64();
    unit.chaotic = row.getColumn("chaotic").getInt64();
    unit.lastActionId = row.getColumn("last_action_id").getInt64();
    return unit;
}

// Leaves out last_action_id, so an old copy cannot set the number back, as well as the season and
// the player, which stay fixed for a row.
void KingdomUnit::Store(Database& database) const {
    database
        .Query(
            "UPDATE kingdom_units SET guild_id = ?, status = ?, paths = ?, x = ?, y = ?, fatigue = ?, exp = ?, "
            "target_id = ?, attacker = ?, sprint = ?, food = ?, artifact = ?, start = ?, goal = ?, chaotic = ? "
            "WHERE id = ?",
            guildId, status, paths, x, y, fatigue, exp, targetId, attacker, sprint, food, artifact, start, goal,
            chaotic, id)
        .exec();
}

// Empty when the player is not, or no longer, in the unit's guild.
std::string KingdomUnit::Name(Database& database) const {
    auto row = database.Query("SELECT name FROM guild_members WHERE guild_id = ? AND player_id = ?", guildId, playerId);
    return row.executeStep() ? row.getColumn(0).getString() : std::string();
}

// Negative points refresh the unit: 10 with -25 added gives 0.
void KingdomUnit::AddFatigue(double points) {
    fatigue = std::clamp(fatigue + points, 0.0, protocol::kFullFatigue);
}

}  // namespace server
