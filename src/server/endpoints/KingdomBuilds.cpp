/*
 * Carries a guild's structures through their life on the kingdom's map. ActOnStructure is the
 * entry: Request stores a structure with the status "Confirm", Confirm pays for it and moves it to
 * "Build", Join puts the player's unit to work on it, and Destroy removes it. The status column
 * decides which step is open. The unit's own status and target and the structure's count of
 * workers describe the same work, so they have to change together.
 */
#include <cmath>

#include "server/endpoints/KingdomPlay.h"

namespace server {
namespace {

// Only cells that share an edge count as touching; a diagonal neighbour does not.
constexpr int kSides[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

/// The guilds' column that a price type pays from.
const char* StockColumn(const std::string& priceType) {
    // A column's name cannot be bound as a parameter, so it is pasted into the SQL text. Only
    // these fixed names get there; another price type gives null, which the callers turn into a
    // refusal.
    if (priceType == "Coin") return "coin";
    if (priceType == "Food") return "food";
    if (priceType == "Artifact") return "artifact";
    return nullptr;
}

}  // namespace

std::optional<KingdomPlay::Structure> KingdomPlay::FindStructure(int64_t id) const {
    // The season is part of the search, so an id from another season finds nothing.
    auto row = call.database.Query(
        "SELECT guild_id, type, status, x, y, user_count FROM kingdom_structures WHERE id = ? AND season = ?", id,
        world.number());
    if (!row.executeStep()) return std::nullopt;
    return Structure{id,
                     row.getColumn(0).getInt64(),
                     row.getColumn(1).getString(),
                     row.getColumn(2).getString(),
                     {row.getColumn(3).getInt(), row.getColumn(4).getInt()},
                     row.getColumn(5).getInt()};
}

void KingdomPlay::ActOnStructure(const std::string& action, KingdomWorld::Cell at, int64_t targetId,
                                 const std::string& type) {
    labour.Base(type);
    // A request has no structure yet, so it leaves before the lookup.
    if (action == "RequestConfirm" && targetId == 0) return Request(at, type);
    const auto structure = FindStructure(targetId);
    // The cell must match as well as the id and guild, so an action sent from an outdated view of
    // the map is refused.
    if (!structure || structure->guildId != me.guildId || structure->cell.x != at.x || structure->cell.y != at.y) {
        throw Stale();
    }
    if (action == "Confirm") return Confirm(*structure);
    if (action == "Build") {
        if (structure->status != "Build") throw Stale();
        return Join(*structure, "Build", "buildMax");
    }
    if (action == "Work") {
        // "Work" is allowed beside "Idle" so that more units can join a farm or mine that is
        // already being worked.
        if ((structure->type != "Farm" && structure->type != "Mine") ||
            (structure->status != "Idle" && structure->status != "Work")) {
            throw Stale();
        }
        return Join(*structure, "Work", "workMax");
    }
    if (action == "Cancel") {
        // A unit can cancel only its own work, and only on the structure that it names.
        if ((me.status != "Build" && me.status != "Work") || me.targetId != targetId) throw Stale();
        LeaveWork();
        me.Store(call.database);
        return;
    }
    // The spelling is the action's name as the body sends it, and must match it letter for letter.
    if (action == "Destory") return Destroy(*structure);
    throw Refusal(Code::BadRequest, "unknown structure action");
}

void KingdomPlay::Request(KingdomWorld::Cell at, const std::string& type) {
    RequireReady(at);
    const Json* tile = world.TileAt(at.x, at.y);
    // A cell without a tile, or whose tile has a moveTime of 0, takes no structure.
    if (!tile || KingdomLabour::NumberOf(*tile, "moveTime") == 0) throw NotAllowed();
    // Counts the structures of every guild, and mere requests too, so a pending request already
    // occupies its cell. SUM over no rows is NULL, hence the COALESCE.
    auto onCell = call.database.Query(
        "SELECT COUNT(*), COALESCE(SUM(type != 'Territory'), 0) FROM kingdom_structures WHERE season = ? "
        "AND x = ? AND y = ?",
        world.number(), at.x, at.y);
    onCell.executeStep();
    const bool isEmpty = onCell.getColumn(0).getInt() == 0;
    // Also true on an empty cell, which is why isEmpty is tested first below.
    const bool holdsOnlyTerritories = onCell.getColumn(1).getInt() == 0;
    const bool hasCastle = world.CastleOf(me.guildId, true).has_value();
    bool isOffered = false;
    // Until the guild has a castle, a castle is all it can ask for.
    if (!hasCastle) {
        isOffered = isEmpty && type == "Castle";
    } else if (isEmpty) {
        bool touches = false;
        for (const auto& [dx, dy] : kSides)
            touches = touches || world.HasRunning("Territory", me.guildId, {at.x + dx, at.y + dy});
        isOffered = type == "Territory" && touches;
    } else if (holdsOnlyTerritories && world.HasRunning("Territory", me.guildId, at)) {
        // An oasis or ruin with something remaining allows a farm or mine on a tile that has no
        // food or artifact of its own.
        auto bonus = call.database.Query(
            "SELECT COALESCE(SUM(type = 'Oasis' AND remain > 0), 0), COALESCE(SUM(type = 'AncientRuin' AND remain > 0), "
            "0) FROM kingdom_resources WHERE season = ? AND x = ? AND y = ?",
            world.number(), at.x, at.y);
        bonus.executeStep();
        isOffered =
            type == "WatchT" ||
            (type == "Farm" && (KingdomLabour::NumberOf(*tile, "food") > 0 || bonus.getColumn(0).getInt() > 0)) ||
            (type == "Mine" && (KingdomLabour::NumberOf(*tile, "artifact") > 0 || bonus.getColumn(1).getInt() > 0));
    }
    if (!isOffered) throw NotAllowed();
    const auto price = world.PriceOf(type, me.guildId, at);
    const char* column = StockColumn(TextOf(labour.Base(type), "priceType"));
    if (!price || !column) throw NotAllowed();
    // Only a check: nothing is paid until Confirm, which works out the price again.
    const std::string stock = std::string("SELECT ") + column + " >= ? FROM guilds WHERE id = ?";
    auto affordable = call.database.Query(stock.c_str(), *price, me.guildId);
    if (!affordable.executeStep() || affordable.getColumn(0).getInt() == 0)
        throw Refusal(Code::KingdomShort, "비용이 부족합니다");
    auto structure = call.database.Query(
        "INSERT INTO kingdom_structures (season, guild_id, type, status, x, y) VALUES (?, ?, ?, 'Confirm', ?, ?) "
        "RETURNING id",
        world.number(), me.guildId, type, at.x, at.y);
    structure.executeStep();
    // Who may approve builds at once.
    if (membership.rank >= GuildRank::kSubMaster) Confirm(*FindStructure(structure.getColumn(0).getInt64()));
}

void KingdomPlay::Confirm(const Structure& structure) {
    // Request checks the rank before it calls this, but the "Confirm" action comes here directly.
    if (membership.rank < GuildRank::kSubMaster) throw GuildRefusal::NoRight();
    if (structure.status != "Confirm") throw Stale();
    // Several castle requests may wait at once, so the castle is looked for again on approval.
    if (structure.type == "Castle" && world.CastleOf(me.guildId, true)) throw Stale();
    const Json& base = labour.Base(structure.type);
    const auto price = world.PriceOf(structure.type, me.guildId, structure.cell);
    const char* column = StockColumn(TextOf(base, "priceType"));
    if (!price || !column) throw NotAllowed();
    // One statement checks the stock and pays, so it cannot fall below zero. With 300 in stock and
    // a price of 500 no row matches, Execute returns 0 and the 300 stay.
    const std::string pay =
        std::string("UPDATE guilds SET ") + column + " = " + column + " - ?1 WHERE id = ?2 AND " + column + " >= ?1";
    if (call.database.Execute(pay.c_str(), *price, me.guildId) == 0)
        throw Refusal(Code::KingdomShort, "비용이 부족합니다");
    call.database.Execute(
        "UPDATE kingdom_structures SET status = 'Build', remain_time = ?, user_count = 0, goal = 0 WHERE id = ?",
        KingdomLabour::NumberOf(base, "buildTime"), structure.id);
    // One castle a guild: the other requests for one are dropped.
    if (structure.type == "Castle") {
        // Must follow the update above: the approved castle now has the status "Build", so this
        // does not delete it.
        call.database.Execute(
            "DELETE FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = 'Castle' AND status = "
            "'Confirm'",
            world.number(), me.guildId);
    }
}

void KingdomPlay::Join(const Structure& structure, const char* status, const char* limit) {
    RequireReady(structure.cell);
    // The status is compared too, so a unit that built a farm may go on to work on it.
    if (me.targetId == structure.id && me.status == status) throw Stale();
    // Checked before LeaveWork, so a refused unit keeps its present work. With a limit of 5, the
    // sixth unit is refused.
    if (structure.userCount >= KingdomLabour::NumberOf(labour.Base(structure.type), limit)) throw NotAllowed();
    // The old work is left while the unit still names it; the next lines overwrite status and
    // target.
    LeaveWork();
    me.status = status;
    me.targetId = structure.id;
    me.Store(call.database);
    labour.ChangeWorkers(structure.id, now, 1);
}

void KingdomPlay::Destroy(const Structure& structure) {
    if (membership.rank < GuildRank::kMaster) throw GuildRefusal::NoRight();
    if (structure.type == "Castle" && structure.status != "Confirm") {
        // An approved castle goes last: any structure of the guild on another cell blocks it.
        // Those on its own cell do not, as they go with it.
        auto others = call.database.Query(
            "SELECT COUNT(*) FROM kingdom_structures WHERE season = ? AND guild_id = ? AND (x != ? OR y != ?)",
            world.number(), me.guildId, structure.cell.x, structure.cell.y);
        others.executeStep();
        if (others.getColumn(0).getInt() > 0) throw NotAllowed();
    }
    // A castle or territory takes what stands on it along.
    const bool isGround = structure.type == "Castle" || structure.type == "Territory";
    // The last parameter is a switch: 1 takes all the guild's structures on the cell, 0 only the
    // named one. Destroying a farm leaves its territory; destroying the territory takes the farm
    // too.
    auto doomed = call.database.Query(
        "SELECT id FROM kingdom_structures WHERE season = ? AND guild_id = ? AND x = ? AND y = ? AND (id = ? OR ?)",
        world.number(), me.guildId, structure.cell.x, structure.cell.y, structure.id, isGround ? 1 : 0);
    // The ids are collected first, so that no row is deleted from the table while the query still
    // reads it.
    std::vector<int64_t> ids;
    while (doomed.executeStep()) ids.push_back(doomed.getColumn(0).getInt64());
    for (const int64_t id : ids) {
        // The workers are released while the structure's row still exists.
        labour.Release(id);
        call.database.Execute("DELETE FROM kingdom_structures WHERE id = ?", id);
    }
    // The unit may have been one of the released workers, so it is read again; storing the old
    // copy later would bring back its ended work.
    me = *KingdomUnit::Find(call.database, me.id);
}

}  // namespace server
