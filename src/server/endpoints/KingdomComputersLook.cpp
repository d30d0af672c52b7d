// What a computer unit of the kingdom sees when it makes up its mind: enemies, work, loot and land to found.

#include "server/endpoints/KingdomComputers.h"
#include "server/endpoints/KingdomLabour.h"
#include "server/storage/Guilds.h"

namespace server {
namespace {

// The count behind this limit takes in territories of every status, so one still being built uses
// up a place as well.
constexpr int kTerritoriesAtMost = 12;

}  // namespace

// Distance is the greater of the two axis differences, so a diagonal step counts as one: around
// (10, 10) with reach 10, a unit at (20, 3) is in reach and one at (21, 10) is not. The reach is
// measured from `around`, but the order from the unit itself, which matters for raids, where
// `around` is the castle. Units that walk, fight, respawn or are already under attack are left
// out.
std::optional<KingdomComputers::Target> KingdomComputers::EnemyNear(const KingdomUnit& unit, KingdomWorld::Cell around,
                                                                    int reach, bool isPlayerOnly) const {
    // Nearest to the unit first, then the oldest.
    auto row = call.database.Query(
        "SELECT id, x, y FROM kingdom_units WHERE season = ?1 AND guild_id != ?2 AND status NOT IN ('Move', "
        "'Attack', 'Respawn') AND attacker = 0 AND max(abs(x - ?3), abs(y - ?4)) <= ?5 AND (?8 = 0 OR player_id < "
        "?9) ORDER BY max(abs(x - ?6), abs(y - ?7)), id LIMIT 1",
        world.number(), unit.guildId, around.x, around.y, reach, unit.x, unit.y, isPlayerOnly ? 1 : 0,
        kFirstComputerPlayerId);
    if (!row.executeStep()) return std::nullopt;
    return Target{row.getColumn(0).getInt64(), {row.getColumn(1).getInt(), row.getColumn(2).getInt()}, ""};
}

std::optional<KingdomComputers::Target> KingdomComputers::WorkNear(const KingdomUnit& unit) const {
    const Json& tables = call.content.tables;
    auto row = call.database.Query(
        "SELECT id, x, y, type, status, user_count FROM kingdom_structures WHERE season = ?1 AND guild_id = ?2 "
        "AND (status = 'Build' OR (type IN ('Farm', 'Mine') AND status IN ('Idle', 'Work'))) "
        "AND max(abs(x - ?3), abs(y - ?4)) <= ?5 ORDER BY max(abs(x - ?3), abs(y - ?4)), id",
        world.number(), unit.guildId, unit.x, unit.y, kForageReach);
    // The worker limits stand in the content tables and not in the database, so full places are
    // passed over here, nearest first, until one has room.
    while (row.executeStep()) {
        const std::string status = row.getColumn(4).getString();
        const char* limit = status == "Build" ? "buildMax" : "workMax";
        const Json* base = KingdomLabour::FindBaseIn(tables, row.getColumn(3).getString());
        // A building site is full at `buildMax` and a farm or mine at `workMax`: with a `workMax`
        // of 3, a farm with 3 workers is skipped and one with 2 is taken. A type without a base
        // row is skipped too.
        if (!base || row.getColumn(5).getInt() >= KingdomLabour::NumberOf(*base, limit)) continue;
        return Target{row.getColumn(0).getInt64(),
                      {row.getColumn(1).getInt(), row.getColumn(2).getInt()},
                      status == "Build" ? "Build" : "Work"};
    }
    return std::nullopt;
}

std::optional<KingdomWorld::Cell> KingdomComputers::LootNear(const KingdomUnit& unit, int64_t at, int reach) const {
    // A resource whose `goal` lies after `at` is not there to take yet. The order puts loot under
    // the unit, at distance 0, before all other.
    auto row = call.database.Query(
        "SELECT x, y FROM kingdom_resources WHERE season = ?1 AND remain > 0 AND status = 'Idle' AND goal <= ?2 "
        "AND max(abs(x - ?3), abs(y - ?4)) <= ?5 ORDER BY max(abs(x - ?3), abs(y - ?4)), id",
        world.number(), at, unit.x, unit.y, reach);
    while (row.executeStep()) {
        const KingdomWorld::Cell cell{row.getColumn(0).getInt(), row.getColumn(1).getInt()};
        // Loot on the guild's own territory is passed over, and the next nearest is tried.
        if (world.TerritoryOwner(cell) != unit.guildId) return cell;
    }
    return std::nullopt;
}

// Takes the first side that fits, from the oldest territory on and clockwise from north, not the
// cheapest one. `price` is written only when a site is returned, so a caller must not read it
// otherwise.
std::optional<KingdomWorld::Cell> KingdomComputers::FoundingSite(const KingdomUnit& unit, double& price) const {
    if (!KingdomLabour::FindBaseIn(call.content.tables, "Territory")) return std::nullopt;
    auto land = call.database.Query(
        "SELECT x, y, (SELECT COUNT(*) FROM kingdom_structures t WHERE t.season = ?1 AND t.guild_id = ?2 "
        "AND t.type = 'Territory') FROM kingdom_structures WHERE season = ?1 AND guild_id = ?2 "
        "AND type = 'Territory' AND status IN ('Idle', 'Work') ORDER BY id",
        world.number(), unit.guildId);
    auto stock = call.database.Query("SELECT food FROM guilds WHERE id = ?", unit.guildId);
    // A guild without a row counts as having no food.
    const double food = stock.executeStep() ? stock.getColumn(0).getDouble() : 0;
    // No territory costs less than its price at one step from the castle with every side held.
    const Json* base = KingdomLabour::FindBaseIn(call.content.tables, "Territory");
    // Leaves before the loop, which asks the database about each side, when no site could be paid
    // for.
    if (food < KingdomLabour::NumberOf(*base, "buildPrice")) return std::nullopt;
    while (land.executeStep()) {
        // Each row carries the same count, so the first one settles this. A guild with no finished
        // territory gives no rows and founds nothing.
        if (land.getColumn(2).getInt() >= kTerritoriesAtMost) return std::nullopt;
        for (const auto& [dx, dy] : kSideSteps) {
            const KingdomWorld::Cell side{land.getColumn(0).getInt() + dx, land.getColumn(1).getInt() + dy};
            if (!world.IsLand(side.x, side.y)) continue;
            auto taken =
                call.database.Query("SELECT COUNT(*) FROM kingdom_structures WHERE season = ? AND x = ? AND y = ?",
                                    world.number(), side.x, side.y);
            taken.executeStep();
            // A structure of any guild and any status takes the cell.
            if (taken.getColumn(0).getInt() > 0) continue;
            // The price depends on the cell, so a side that is too dear does not rule out the next
            // one.
            const auto cost = world.PriceOf("Territory", unit.guildId, side);
            if (!cost || *cost > food) continue;
            price = *cost;
            return side;
        }
    }
    return std::nullopt;
}

// A false flag in the result can mean that nothing was looked for as well as that nothing was
// found. The outlook is therefore good only for `Choose` with the same roll. The targets are
// filled along with their flags, so that the caller can act without searching again.
KingdomComputers::Outlook KingdomComputers::Look(const KingdomUnit& unit, int64_t at, int roll,
                                                 std::optional<Target>& enemyHere, std::optional<Target>& raid,
                                                 std::optional<Target>& work,
                                                 std::optional<KingdomWorld::Cell>& loot) const {
    const KingdomWorld::Cell cell{unit.x, unit.y};
    Outlook outlook;
    outlook.isBeingAttacked = unit.attacker != 0;
    outlook.isCarrying = unit.food != 0 || unit.artifact != 0;
    outlook.isTired = unit.fatigue >= kRestingFatigue;
    const Json* tile = world.TileAt(unit.x, unit.y);
    outlook.canRest = tile && KingdomLabour::NumberOf(*tile, "restTime") > 0;
    // The rest is looked at in the order in which `Choose` weighs it, and only where it could change the choice, so
    // that the choice is the one that seeing everything would give.
    const auto matters = [&](bool Outlook::*seen) {
        // Asks `Choose` twice, with and without the flag, on top of what has been seen so far.
        // Where both answers agree, the query behind the flag is spared. Each flag must therefore
        // be set before the next one is tested.
        return Choose(With(outlook, seen), roll) != Choose(outlook, roll);
    };
    // The unit that a raid went for, if it is still here to fight.
    if (unit.targetId != 0 && matters(&Outlook::isRaidTargetHere)) {
        const auto target = KingdomUnit::Find(call.database, unit.targetId);
        // The target may have walked on, fallen or been attacked by another since the raid set
        // out.
        if (target && target->x == unit.x && target->y == unit.y && target->guildId != unit.guildId &&
            target->CanAct() && target->status != "Move" && target->attacker == 0) {
            enemyHere = Target{target->id, cell, ""};
            outlook.isRaidTargetHere = true;
        }
    }
    if (matters(&Outlook::hasEnemyHere)) {
        // With reach 0 only units on this very cell count.
        enemyHere = EnemyNear(unit, cell, 0);
        outlook.hasEnemyHere = enemyHere.has_value();
    }
    if (matters(&Outlook::isOnOwnLand)) outlook.isOnOwnLand = world.TerritoryOwner(cell) == unit.guildId;
    // The outer optional tells whether the castle was looked up, the inner one whether there is
    // one, so a guild without a castle is not looked up twice either.
    std::optional<std::optional<KingdomWorld::Cell>> castle;
    const auto castleOf = [&] {
        if (!castle) castle = world.CastleOf(unit.guildId, true);
        return *castle;
    };
    if (matters(&Outlook::isFarFromHome)) {
        const auto home = castleOf();
        // The limit is 3 + 4 = 7 steps: a unit 7 steps away is not yet far, one 8 steps away is.
        // Without a castle no unit is far from home.
        outlook.isFarFromHome = home && cell.StepsTo(*home) > kWanderReach + kForageReach;
    }
    // One search serves both flags, since loot on the unit's own cell would come first.
    if (matters(&Outlook::isOnLoot) || matters(&Outlook::hasLootNear)) {
        loot = LootNear(unit, at, kForageReach);
        outlook.hasLootNear = loot.has_value();
        outlook.isOnLoot = loot && loot->x == unit.x && loot->y == unit.y;
    }
    if (matters(&Outlook::hasRaidTarget)) {
        if (const auto home = castleOf()) {
            // One raid in four goes for a player's unit where one is in reach.
            if (roll == 0) raid = EnemyNear(unit, *home, kRaidReach, true);
            // Reached for the other rolls, and also for roll 0 when no player's unit is in reach
            // of the castle.
            if (!raid) raid = EnemyNear(unit, *home, kRaidReach);
        }
        outlook.hasRaidTarget = raid.has_value();
    }
    if (matters(&Outlook::hasWork)) {
        work = WorkNear(unit);
        outlook.hasWork = work.has_value();
    }
    return outlook;
}

}  // namespace server
