/*
 * Plays the guilds that the computer runs on the kingdom's map. Place sets up a guild's castle,
 * lands and units; Decide then picks and starts one action for a unit at a given time. Decide has
 * Look gather the facts, Choose turns them and a roll into a choice, and helpers such as WalkTo
 * and Stand store the unit with its new status and goal. That time may lie well before the call's
 * own, so Relay reports only recent changes.
 */
#include "server/endpoints/KingdomComputers.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "mapgen/MapRandom.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/KingdomFights.h"
#include "server/endpoints/KingdomLabour.h"

namespace server {
namespace {

constexpr int kUnitsAtMost = 6;
constexpr size_t kHomeStepsAtMost = 40;
// How long a unit stands after looting, or when it cannot walk to the land it founded.
constexpr int64_t kShortPause = 60;
constexpr int64_t kLeastStand = 600;
constexpr int64_t kMostStand = 1800;
/// The relayed cells of one run of a call. What changed long before the call is told by the reload that the call
/// brings anyway, since nobody was watching meanwhile: a watching game asks every few seconds.
constexpr size_t kRelayedAtMost = 64;
constexpr int64_t kRelayedWithinSeconds = 3600;
/// The stage of the game's made party that a computer member fights with: its guild's level makes it stronger.
constexpr int kLeastPartyStage = 400;
constexpr int kStagesPerLevel = 200;

uint64_t SeedOf(int64_t unitId, int64_t at) {
    // The same unit at the same time always gets the same seed, so its decision can be repeated.
    // The arithmetic is unsigned, so an overflow wraps around and stays defined.
    return static_cast<uint64_t>(unitId) * 1'000'003ULL + static_cast<uint64_t>(at) * 7919ULL;
}

}  // namespace

// The first rule that fits wins, and all share one roll, so the limits add up. With work and loot
// near, a roll of 40 builds and 60 forages; without the work, 40 forages too. A unit that gets
// past an enemy on its cell has rolled 30 or more, so it cannot choose Raid. Reordering the rules
// changes these odds.
KingdomComputers::Choice KingdomComputers::Choose(const Outlook& outlook, int roll) {
    if (outlook.isBeingAttacked) return Choice::Stand;
    if (outlook.isRaidTargetHere) return Choice::Attack;
    if (outlook.hasEnemyHere && roll < 30) return Choice::Attack;
    if (outlook.isCarrying && !outlook.isOnOwnLand) return Choice::GoHome;
    // Ends the choice for a tired unit: it never gets as far as looting, raiding or building.
    if (outlook.isTired) return outlook.canRest ? Choice::Rest : Choice::GoHome;
    // Lower rolls go on, so even a unit far from home may still loot or build.
    if (outlook.isFarFromHome && roll >= 50) return Choice::GoHome;
    if (outlook.isOnLoot) return Choice::Loot;
    if (outlook.hasRaidTarget && roll < 4) return Choice::Raid;
    if (outlook.hasWork && roll < 50) return Choice::Build;
    if (outlook.hasLootNear && roll < 65) return Choice::Forage;
    if (outlook.canFound && roll < 75) return Choice::Found;
    return roll < 90 ? Choice::Wander : Choice::Stand;
}

int KingdomComputers::PartyStageOf(const KingdomUnit& unit) const {
    auto guild = call.database.Query("SELECT level FROM guilds WHERE id = ?", unit.guildId);
    const int level = guild.executeStep() ? guild.getColumn(0).getInt() : 1;
    // A guild of level 3 with player 7 gives 400 + 3 * 200 + 2 * 100 = 1200. The player's part,
    // from 0 to 400, makes members of one guild differ. A guild that is not found counts as level
    // 1.
    return kLeastPartyStage + level * kStagesPerLevel + static_cast<int>(unit.playerId % 5) * 100;
}

void KingdomComputers::Place(int64_t guildId, KingdomWorld::Cell anchor) {
    const std::optional<KingdomWorld::Cell> castle = world.NearestLand(anchor);
    // Without land for the castle nothing is stored, neither structures nor units.
    if (!castle) return;
    const int64_t now = Seconds(call.now);
    const int season = world.number();
    const auto build = [&](const char* type, const char* status, KingdomWorld::Cell cell, int64_t goal) {
        call.database.Execute(
            "INSERT INTO kingdom_structures (season, guild_id, type, status, x, y, goal) VALUES (?, ?, ?, ?, ?, ?, ?)",
            season, guildId, type, status, cell.x, cell.y, goal);
    };
    // A castle stands on land of its own, as a player's does once built.
    build("Castle", "Work", *castle, now + 3600);
    build("Territory", "Idle", *castle, 0);
    std::vector<KingdomWorld::Cell> territories;
    for (const auto& [dx, dy] : kSideSteps) {
        const KingdomWorld::Cell side{castle->x + dx, castle->y + dy};
        // Sides that are not land are left out, so a castle by the water starts with fewer
        // territories.
        if (world.IsLand(side.x, side.y)) territories.push_back(side);
    }
    for (const KingdomWorld::Cell side : territories) build("Territory", "Idle", side, 0);
    if (!territories.empty()) build("Farm", "Idle", territories.front(), 0);
    // The farm takes the first territory and the watchtower the third, so they never share a cell;
    // with two territories or fewer there is no tower.
    if (territories.size() > 2) build("WatchT", "Idle", territories[2], 0);

    auto members = call.database.Query(
        "SELECT player_id FROM guild_members WHERE guild_id = ? AND rank > 0 ORDER BY rank DESC, id LIMIT ?", guildId,
        kUnitsAtMost);
    int64_t stagger = 0;
    while (members.executeStep()) {
        // The goals lie a minute apart, from now for the first unit to now + 300 for the sixth, so
        // that they do not all fall due together.
        call.database.Execute(
            "INSERT INTO kingdom_units (season, guild_id, player_id, x, y, goal) VALUES (?, ?, ?, ?, ?, ?)", season,
            guildId, members.getColumn(0).getInt64(), castle->x, castle->y, now + stagger);
        stagger += 60;
    }
}

void KingdomComputers::Decide(KingdomUnit& unit, int64_t at) {
    // A unit that builds or works is left at it; no new choice is made until that status ends.
    if (!unit.CanAct() || unit.status == "Build" || unit.status == "Work") return;
    // Look fills these, and the switch below dereferences them. Whenever Look sets a flag that
    // leads to a choice, it must therefore set that choice's target too.
    std::optional<Target> enemyHere, raid, work;
    std::optional<KingdomWorld::Cell> loot, site;
    double price = 0;
    MapRandom random(SeedOf(unit.id, at));
    const int roll = random.Range(0, 100);
    Outlook outlook = Look(unit, at, roll, enemyHere, raid, work, loot);
    Choice choice = Choose(outlook, roll);
    // Land to found is looked for only where it would change the choice, as it takes the longest to find.
    if (choice == Choice::Wander && Choose(With(outlook, &Outlook::canFound), roll) == Choice::Found) {
        site = FoundingSite(unit, price);
        outlook.canFound = site.has_value();
        // Without a site the same roll falls back to Wander; with one it gives Found, and site is
        // set for the switch.
        choice = Choose(outlook, roll);
    }
    const int64_t stand = random.Range(static_cast<int>(kLeastStand), static_cast<int>(kMostStand) + 1);
    // Cleared for every choice; a raid or work sets its own target again.
    unit.targetId = 0;
    switch (choice) {
        case Choice::Attack: {
            KingdomUnit target = *KingdomUnit::Find(call.database, enemyHere->id);
            KingdomFights(call, world).Engage(unit, target, at, kFightSeconds);
            Relay({unit.x, unit.y}, at);
            return;
        }
        case Choice::GoHome: {
            const auto castle = world.CastleOf(unit.guildId, true);
            // Standing is the fallback for each walk that cannot start, so the unit still gets a
            // new goal.
            if (!castle || !WalkTo(unit, *castle, at, kHomeStepsAtMost)) Stand(unit, at, stand);
            return;
        }
        case Choice::Rest: {
            unit.status = "Rest";
            unit.start = at;
            unit.goal = at + static_cast<int64_t>(KingdomLabour::NumberOf(*world.TileAt(unit.x, unit.y), "restTime"));
            unit.Store(call.database);
            return;
        }
        case Choice::Loot:
            world.TakeLoot(unit, at);
            Relay({unit.x, unit.y}, at);
            return Stand(unit, at, kShortPause);
        case Choice::Build: return Join(unit, *work, at);
        case Choice::Raid:
            // Set before WalkTo, which stores the unit and the target with it.
            unit.targetId = raid->id;
            if (!WalkTo(unit, raid->cell, at, 2 * kRaidReach)) Stand(unit, at, stand);
            return;
        case Choice::Forage:
            if (!WalkTo(unit, *loot, at, kForageReach)) Stand(unit, at, stand);
            return;
        case Choice::Found: return Found(unit, *site, price, at);
        // The seed is shifted by one, as the plain seed would repeat the numbers already drawn for
        // the roll and the stand.
        case Choice::Wander: return Wander(unit, at, SeedOf(unit.id, at) + 1);
        case Choice::Stand: return Stand(unit, at, stand);
    }
}

bool KingdomComputers::WalkTo(KingdomUnit& unit, KingdomWorld::Cell to, int64_t at, size_t steps) {
    const std::string paths = world.PathTo({unit.x, unit.y}, to, steps);
    // Returns before anything is changed, so the caller can still give the unit something else to
    // do.
    if (paths.empty()) return false;
    KingdomWorld::Cell cell{unit.x, unit.y};
    int64_t seconds = 0;
    for (const char digit : paths) {
        cell = *KingdomWorld::Step(cell, digit);
        // Each step is timed by the cell it enters, not the one it leaves. The flag is true for
        // the even digits: the path "23" passes true, then false.
        seconds += world.MoveSeconds(cell, (digit - '1') % 2 == 1);
    }
    Relay({unit.x, unit.y}, at);
    unit.status = "Move";
    // The unit's x and y stay at the starting cell here; the path and the two times describe the
    // walk.
    unit.paths = paths;
    unit.start = at;
    // At least one second, so that the goal always lies after the start.
    unit.goal = at + std::max<int64_t>(1, seconds);
    unit.Store(call.database);
    return true;
}

void KingdomComputers::Wander(KingdomUnit& unit, int64_t at, uint64_t seed) {
    // A guild without a castle wanders around the unit's present cell instead.
    const KingdomWorld::Cell home = world.CastleOf(unit.guildId, false).value_or(KingdomWorld::Cell{unit.x, unit.y});
    MapRandom random(seed);
    std::string paths;
    KingdomWorld::Cell cell{unit.x, unit.y};
    const int steps = 1 + random.Range(0, 3);
    for (int step = 0; step < steps; ++step) {
        const int first = random.Range(0, 8);
        for (int turn = 0; turn < 8; ++turn) {
            // Tries all eight directions from a random first one: a first of 6 gives 7, 8, 1 and
            // so on up to 6. If none fits, this step adds nothing and the cell stays.
            const char digit = static_cast<char>('1' + (first + turn) % 8);
            const KingdomWorld::Cell next = *KingdomWorld::Step(cell, digit);
            if (!world.IsLand(next.x, next.y) || next.StepsTo(home) > kWanderReach) continue;
            paths += digit;
            cell = next;
            break;
        }
    }
    // Only the end cell and the number of steps are used: WalkTo looks for its own path there, no
    // longer than the one drawn.
    if (paths.empty() || !WalkTo(unit, cell, at, paths.size())) Stand(unit, at, kLeastStand);
}

void KingdomComputers::Stand(KingdomUnit& unit, int64_t at, int64_t seconds) {
    unit.status = "Idle";
    unit.goal = at + seconds;
    unit.Store(call.database);
}

void KingdomComputers::Found(KingdomUnit& unit, KingdomWorld::Cell site, double price, int64_t at) {
    // The computer's guild asks and approves at once.
    call.database.Execute("UPDATE guilds SET food = food - ? WHERE id = ?", price, unit.guildId);
    const Json& base = KingdomLabour::BaseIn(call.content.tables, "Territory");
    // The row starts at "Build" and never has the status "Confirm", so nobody needs to approve it.
    call.database.Execute(
        "INSERT INTO kingdom_structures (season, guild_id, type, status, x, y, remain_time) VALUES (?, ?, "
        "'Territory', 'Build', ?, ?, ?)",
        world.number(), unit.guildId, site.x, site.y, KingdomLabour::NumberOf(base, "buildTime"));
    Relay(site, at);
    // The unit only sets out here; it is not counted as a worker until Join finds it on the cell.
    if (!WalkTo(unit, site, at, kHomeStepsAtMost)) Stand(unit, at, kShortPause);
}

void KingdomComputers::Join(KingdomUnit& unit, const Target& work, int64_t at) {
    // From another cell the unit only walks; status, target and count of workers stay untouched
    // until a later decision brings it here on the spot.
    if (work.cell.x != unit.x || work.cell.y != unit.y) {
        if (!WalkTo(unit, work.cell, at, kForageReach)) Stand(unit, at, kLeastStand);
        return;
    }
    unit.status = work.status;
    unit.targetId = work.id;
    // Work has no end time of the unit's own, so the goal is cleared.
    unit.goal = 0;
    unit.Store(call.database);
    // Goes with the status stored above: one without the other would leave the structure's count
    // wrong.
    KingdomLabour(call, world).ChangeWorkers(work.id, at, 1);
    Relay(work.cell, at);
}

void KingdomComputers::Relay(KingdomWorld::Cell cell, int64_t at) {
    // A change exactly 3600 seconds old is still told; one from two hours ago is not.
    if (Seconds(call.now) - at > kRelayedWithinSeconds) return;
    const std::string command = fmt::format("KdSync,{},{}", cell.x, cell.y);
    auto& relayed = call.relayed;
    // A cell already on the list is not added again, so several changes on one cell take one of
    // the 64 places.
    if (relayed.size() < kRelayedAtMost && std::ranges::find(relayed, command) == relayed.end()) {
        relayed.push_back(command);
    }
}

}  // namespace server
