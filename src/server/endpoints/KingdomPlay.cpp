/*
 * Checks and carries out what a player's unit does on the season's map. The constructor brings the
 * guild, the world and the leagues up to the moment of the call and only then reads the unit into
 * `me`; the actions check that copy, change it and store it, or hand it to the world or the
 * fights. The checks come before the first change, so a refused action leaves the unit and its
 * work as they were. An action that ends a build or work goes through LeaveWork before it sets the
 * unit's new state.
 */
#include "server/endpoints/KingdomPlay.h"

#include <cmath>

#include "server/endpoints/Arena.h"
#include "server/endpoints/GuildComputers.h"
#include "server/endpoints/KingdomFights.h"

namespace server {
namespace {

constexpr int kSightSquared = protocol::kSightCells * protocol::kSightCells;

/// Actions are for the season under way only; the body's 0 stands for it.
int RunningSeason(const Call& call, const protocol::UnitAction& action) {
    // With season 12 under way, 0 and 12 pass, 11 is in range but stale, and 13 is out of range.
    const int current = KingdomWorld::CurrentSeason(call.now);
    CheckedWithin(protocol::NameOf(action, action.season), action.season, 0, current);
    if (action.season != 0 && action.season != current) throw KingdomPlay::Stale();
    return current;
}

}  // namespace

// The members are set up in the order of their declaration, which matters here: the membership
// needs the book, the world needs both call and book, and somebody without a guild is refused
// before a world is set up.
KingdomPlay::KingdomPlay(Call& call, const protocol::UnitAction& action)
    : call(call),
      actionId(action.actionId),
      book(call),
      membership(KingdomWorld::RequireMembership(book)),
      world(call, book, RunningSeason(call, action)),
      labour(call, world),
      now(Seconds(call.now)) {
    GuildComputers::Settle(book, membership.guildId);
    book.RequireMe(membership.guildId);
    // Settling needs the season's map, so Prepare comes first.
    world.Prepare();
    world.Settle();
    // The leagues too, since a fight's cards are entries of the Kingdom league: nothing is left to settle once the
    // action begins.
    const Arena leagues(call);
    // Read after all settling, which may itself change the unit, for example when a work turn
    // ends. A copy read earlier would write the old values back at the next Store.
    me = *KingdomUnit::Find(call.database, world.RequireUnit(membership.guildId, book.me()));
}

bool KingdomPlay::IsTaken() const {
    return actionId != 0 && actionId <= me.lastActionId;
}

// Store leaves last_action_id out, so the number is written here by itself, and the copy follows
// so that IsTaken agrees at once.
void KingdomPlay::Took() {
    if (actionId != 0) {
        call.database.Execute("UPDATE kingdom_units SET last_action_id = ? WHERE id = ?", actionId, me.id);
        me.lastActionId = actionId;
    }
}

void KingdomPlay::RequireAt(KingdomWorld::Cell at) const {
    if (at.x != me.x || at.y != me.y) throw Stale();
}

// Resting, building and working units pass; an action that needs them free calls LeaveWork itself.
void KingdomPlay::RequireReady(KingdomWorld::Cell at) const {
    if (!me.CanAct() || me.IsTired()) throw NotAllowed();
    if (me.status == "Move") throw Stale();
    RequireAt(at);
}

// The structure loses its worker while `me` still knows which one it is. Only the structure's row
// is written here; the caller must store the unit.
void KingdomPlay::LeaveWork() {
    if (me.status == "Build" || me.status == "Work") labour.ChangeWorkers(me.targetId, now, -1);
    me.status = "Idle";
    me.targetId = 0;
    me.paths.clear();
    me.start = 0;
    me.goal = 0;
}

// Walks the whole path before anything changes, so one bad step refuses all of it. The unit's x
// and y stay at the start; only the path and the times are written.
void KingdomPlay::Move(KingdomWorld::Cell from, const std::string& paths) {
    RequireReady(from);
    if (paths.empty() || paths.size() > protocol::SetUserAction::kPathStepsAtMost) throw Stale();
    KingdomWorld::Cell cell = from;
    int64_t seconds = 0;
    int sprint = me.sprint;
    for (const char digit : paths) {
        const auto next = KingdomWorld::Step(cell, digit);
        if (!next || !world.IsLand(next->x, next->y)) throw Stale();
        // The price is that of the cell being entered, and a step is diagonal when both
        // coordinates change.
        int64_t step = world.MoveSeconds(*next, next->x != cell.x && next->y != cell.y);
        // A sprint doubles the speed of as many steps as it has left.
        if (sprint > 0) {
            // Whole seconds, rounded down. With 2 sprints left, three steps of 60 take 30 + 30 +
            // 60 = 120.
            step /= 2;
            --sprint;
        }
        seconds += step;
        cell = *next;
    }
    // Must come before the fields below are set, since it clears status, path, start and goal.
    LeaveWork();
    me.sprint = sprint;
    me.status = "Move";
    me.paths = paths;
    me.start = now;
    // At least one second, so the goal lies after the start even if the halved steps come to 0.
    me.goal = now + std::max<int64_t>(1, seconds);
    me.Store(call.database);
}

// Does not use RequireReady, because a worn-out unit must still be able to rest.
void KingdomPlay::Rest(KingdomWorld::Cell at) {
    if (!me.CanAct()) throw NotAllowed();
    RequireAt(at);
    if (me.status == "Rest" || me.status == "Move") throw Stale();
    const Json* tile = world.TileAt(at.x, at.y);
    const double restTime = tile ? KingdomLabour::NumberOf(*tile, "restTime") : 0;
    // Ground without a resting time, or no land at all, cannot be rested on.
    if (restTime <= 0) throw NotAllowed();
    LeaveWork();
    me.status = "Rest";
    me.start = now;
    me.goal = now + static_cast<int64_t>(restTime);
    me.Store(call.database);
}

bool KingdomPlay::HasParty() const {
    const auto entry = ArenaEntries(call.database).Find(me.playerId, "Kingdom", world.number());
    return entry && entry->HasParty();
}

void KingdomPlay::Loot(KingdomWorld::Cell at) {
    RequireReady(at);
    auto resource = call.database.Query(
        "SELECT id, type, remain, status, goal FROM kingdom_resources WHERE season = ? AND x = ? AND y = ? "
        "ORDER BY id LIMIT 1",
        world.number(), at.x, at.y);
    if (!resource.executeStep()) throw Stale();
    const double remain = resource.getColumn(2).getDouble();
    // A resource that is busy or whose goal is still ahead is not what the caller believed to see,
    // hence stale and not forbidden.
    if (resource.getColumn(3).getString() != "Idle" || resource.getColumn(4).getInt64() > now) throw Stale();
    if (remain <= 0 || !HasParty()) throw NotAllowed();
    if (world.TerritoryOwner(at) == me.guildId) throw NotAllowed();
    world.TakeLoot(me, now);
}

bool KingdomPlay::IsExposed() const {
    if (me.IsChaotic(now)) return true;
    // Compares squared distances, so `reach` is squared as well. A reach of 0 leaves only the
    // unit's own cell, where any structure of another guild counts; the wider searches look for
    // watch towers and units.
    const auto count = [&](const char* sql, int reach) {
        auto row = call.database.Query(sql, world.number(), me.guildId, me.x, me.y, reach);
        row.executeStep();
        return row.getColumn(0).getInt() > 0;
    };
    return count(
               "SELECT COUNT(*) FROM kingdom_structures WHERE season = ?1 AND guild_id != ?2 AND "
               "(x - ?3) * (x - ?3) + (y - ?4) * (y - ?4) <= ?5 AND (?5 = 0 OR type = 'WatchT')",
               0) ||
           count(
               "SELECT COUNT(*) FROM kingdom_structures WHERE season = ?1 AND guild_id != ?2 AND "
               "(x - ?3) * (x - ?3) + (y - ?4) * (y - ?4) <= ?5 AND type = 'WatchT'",
               kSightSquared) ||
           count(
               "SELECT COUNT(*) FROM kingdom_units WHERE season = ?1 AND guild_id != ?2 AND "
               "(x - ?3) * (x - ?3) + (y - ?4) * (y - ?4) <= ?5",
               kSightSquared);
}

void KingdomPlay::UseItem(const std::string& action, KingdomWorld::Cell at, double value) {
    RequireAt(at);
    if (action == "Stamina" && (me.fatigue <= 0 || value <= 0)) throw NotAllowed();
    if (!me.CanAct()) throw NotAllowed();
    if (action == "CastlePortal") {
        const auto castle = world.CastleOf(me.guildId, true);
        if (!castle || (castle->x == me.x && castle->y == me.y) || IsExposed()) throw NotAllowed();
        // Without this the structure would go on counting a worker who is now at the castle. The
        // other two items leave work as it is.
        LeaveWork();
        me.x = castle->x;
        me.y = castle->y;
    } else if (action == "Sprint") {
        if (me.sprint >= kSprintMax) throw NotAllowed();
        ++me.sprint;
    } else if (action == "Stamina") {
        // A value above the present fatigue only brings it to 0: 30 with a value of 50 ends at 0,
        // not at -20.
        me.AddFatigue(-value);
    } else {
        throw Refusal(Code::BadRequest, "unknown item");
    }
    me.Store(call.database);
}

Json KingdomPlay::Fight(const std::string& action, int64_t targetId) {
    KingdomFights fights(call, world);
    if (action == "Attack") {
        RequireReady({me.x, me.y});
        if (me.attacker != 0) throw NotAllowed();
        return fights.Open(me, targetId);
    }
    // The end of a fight skips RequireReady, which would refuse a unit whose status is "Attack".
    if (action != "Win" && action != "Lose") throw Refusal(Code::BadRequest, "unknown fight action");
    fights.Finish(me, action == "Win", targetId);
    return Json::object();
}

}  // namespace server
