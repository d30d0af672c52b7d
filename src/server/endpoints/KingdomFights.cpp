/*
 * Carries a kingdom fight from the attack to the loser's return. `Engage` ties the two units
 * together, the attacker by its status and `targetId` and the target by its `attacker`, and stores
 * both. `Finish`, for an answer from the game, and `Expire`, for a fight that ran out of time,
 * both end in `Resolve`, which unties them, moves what was carried, logs both sides and sends the
 * loser home. Units are copies of database rows, so a copy held across `Resolve` is out of date
 * until it is read again.
 */
#include "server/endpoints/KingdomFights.h"

#include <algorithm>
#include <cmath>

#include "mapgen/MapRandom.h"
#include "protocol/KingdomApi.h"
#include "server/endpoints/Arena.h"
#include "server/endpoints/ComputerPlayers.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/KingdomComputers.h"
#include "server/endpoints/KingdomLabour.h"
#include "server/endpoints/KingdomPlay.h"
#include "server/endpoints/KingdomWorld.h"

namespace server {
namespace {

// Added to the winner's `exp`; the loser's is left as it is.
constexpr double kWinContribution = 10;

Refusal NoFight() {
    return {Code::KingdomStale, "열린 전투가 없습니다"};
}

}  // namespace

float KingdomFights::BattleBonus(const KingdomUnit& unit) const {
    protocol::BonusGround ground{.fatigue = unit.fatigue};
    auto rank = call.database.Query("SELECT rank FROM guild_members WHERE guild_id = ? AND player_id = ?", unit.guildId,
                                    unit.playerId);
    // Without a membership row the rank keeps the default of `BonusGround`.
    if (rank.executeStep()) ground.rank = rank.getColumn(0).getInt();
    // Measures a circle by squared distance, so no root is needed: with distance 5, a structure 3
    // and 4 cells away gives 9 + 16 = 25 and counts. Distance 0 means the unit's own cell.
    // Structures still being built give no bonus.
    const auto count = [&](const char* type, int distance) {
        auto row = call.database.Query(
            "SELECT COUNT(*) FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = ? "
            "AND status IN ('Idle', 'Work') AND (x - ?) * (x - ?) + (y - ?) * (y - ?) <= ?",
            world.number(), unit.guildId, type, unit.x, unit.x, unit.y, unit.y, distance * distance);
        row.executeStep();
        return row.getColumn(0).getInt();
    };
    ground.onCastle = count("Castle", 0) > 0;
    ground.onTerritory = count("Territory", 0) > 0;
    ground.watchTowers = count("WatchT", protocol::kSightCells);
    auto food = call.database.Query("SELECT food FROM guilds WHERE id = ?", unit.guildId);
    if (food.executeStep()) ground.guildFood = food.getColumn(0).getDouble();
    return protocol::BattleBonusOf(ground).Sum();
}

// Null for a player's unit, and for every unit when the content has no made parties. The result
// points into the content's own list and is not a copy; `EnterComputers` relies on that.
const Json* KingdomFights::ComputerParty(const KingdomUnit& unit) const {
    const Json& parties = call.content.world.parties;
    if (!unit.IsComputer() || parties.empty()) return nullptr;
    const int stage = KingdomComputers(call, world).PartyStageOf(unit);
    // A party made without a stage stands at the first.
    const auto distance = [stage](const Json& party) {
        return std::abs(static_cast<int>(KingdomLabour::NumberOf(party, "stage")) - stage);
    };
    // The nearest stage wins, and of two equally near the one earlier in the list: for stage 3,
    // with parties at 1 and 5, the first listed is taken.
    return &*std::ranges::min_element(parties, {}, distance);
}

bool KingdomFights::HasParty(const KingdomUnit& unit) {
    if (unit.IsComputer()) return ComputerParty(unit) != nullptr;
    const auto entry = ArenaEntries(call.database).Find(unit.playerId, "Kingdom", world.number());
    return entry && entry->HasParty();
}

void KingdomFights::EnterComputers() {
    const Json& parties = call.content.world.parties;
    auto units = call.database.Query(
        "SELECT u.id FROM kingdom_units u WHERE u.season = ?1 AND u.player_id >= ?2 AND NOT EXISTS (SELECT 1 FROM "
        "entries e WHERE e.player_id = u.player_id AND e.league = 'Kingdom' AND e.season = ?1) ORDER BY u.id",
        world.number(), kFirstComputerPlayerId);
    // The ids are gathered before anything is stored, because the query tests the same `entries`
    // table that the loop below writes to.
    std::vector<int64_t> ids;
    while (units.executeStep()) ids.push_back(units.getColumn(0).getInt64());
    ArenaEntries entries(call.database);
    for (const int64_t id : ids) {
        const KingdomUnit unit = *KingdomUnit::Find(call.database, id);
        const Json* party = ComputerParty(unit);
        // The query picks computer units only, and for those null means that there are no made
        // parties at all, so no later unit would get one either.
        if (!party) return;
        // The entry refers to the party by its index, which is the pointer's distance from the
        // first element of the list.
        entries.Store({.playerId = unit.playerId,
                       .league = "Kingdom",
                       .season = world.number(),
                       .lineUp = ComputerPlayers::Reference(static_cast<size_t>(party - &parties[0])),
                       .savedAt = ToText(KingdomWorld::SeasonOf(call.now, world.number()).start)});
    }
}

double KingdomFights::StrengthOf(const KingdomUnit& unit) {
    Entry entry;
    if (const Json* party = ComputerParty(unit)) {
        entry.lineUp = *party;
    } else if (const auto found = ArenaEntries(call.database).Find(unit.playerId, "Kingdom", world.number())) {
        entry = *found;
    }
    // The bonus scales the power: 1000 with a bonus of 0.25 gives 1250. The factor never falls
    // below 0.1, so a heavy penalty cannot bring a party's strength to zero or below.
    return entry.Power() * std::max(0.1, 1.0 + static_cast<double>(BattleBonus(unit)));
}

// Sets `hasParty` on every path, so the caller need not rely on the value it passed in.
Json KingdomFights::RankOf(const KingdomUnit& unit, bool& hasParty) {
    if (const Json* party = ComputerParty(unit)) {
        hasParty = true;
        Json record = {{"type", "Kingdom"},
                       {"num", world.number()},
                       {"playerId", unit.playerId},
                       {"userName", unit.Name(call.database)}};
        for (const char* member : {"heroes", "equips", "offensivePoint", "defencePoint"}) {
            record[member] = MemberOf(*party, member);
        }
        record.update(GuildBook(call).RankGuild(unit.playerId));
        record = call.Record("Rank", record);
        record["battleBonus"] = BattleBonus(unit);
        return record;
    }
    Arena arena(call);
    const auto entry = arena.entries.Find(unit.playerId, "Kingdom", world.number());
    hasParty = entry && entry->HasParty();
    // A player without a party still gets a full record with empty lists, because such a unit can
    // be attacked and the game has to show it.
    Json record = hasParty ? arena.RecordOf(*entry)
                           : call.Record("Rank", {{"type", "Kingdom"},
                                                  {"num", world.number()},
                                                  {"playerId", unit.playerId},
                                                  {"userName", unit.Name(call.database)},
                                                  {"heroes", "[]"},
                                                  {"equips", "[]"}});
    record.update(GuildBook(call).RankGuild(unit.playerId));
    record["battleBonus"] = BattleBonus(unit);
    return record;
}

Json KingdomFights::Open(KingdomUnit& attacker, int64_t targetId) {
    const int64_t now = Seconds(call.now);
    auto target = KingdomUnit::Find(call.database, targetId);
    // These checks all come before `Engage`, so a refused attack ties up neither unit.
    if (!target || target->guildId == attacker.guildId) throw KingdomPlay::Stale();
    if (target->x != attacker.x || target->y != attacker.y || !target->CanAct() || target->attacker != 0 ||
        target->status == "Move") {
        throw KingdomPlay::Stale();
    }
    bool hasParty = false;
    Json myRank = RankOf(attacker, hasParty);
    // Only the attacker needs a party; a target without one is still a valid target.
    if (!hasParty) throw KingdomPlay::NotAllowed();
    bool enemyHasParty = false;
    Json enemyRank = RankOf(*target, enemyHasParty);

    Engage(attacker, *target, now, kLimitSeconds);
    if (!enemyHasParty) enemyRank["heroes"] = "[]";
    using Reply = protocol::SetAttackAction;
    return {{Reply::kLimitTime, kLimitSeconds}, {Reply::kMyRank, myRank}, {Reply::kEnemyRank, enemyRank}};
}

// Changes and stores both units, so the caller's objects match the database afterwards. The
// target's `attacker` is what keeps a second unit from attacking it meanwhile. An attack at 10000
// on a peaceful unit makes the attacker chaotic until 11800; against a chaotic one its own mark
// stays as it was.
void KingdomFights::Engage(KingdomUnit& attacker, KingdomUnit& target, int64_t at, int64_t seconds) {
    // Who falls on a peaceful unit is shown to everybody for a while.
    if (!target.IsChaotic(at)) attacker.chaotic = at + kChaoticSeconds;
    attacker.status = "Attack";
    attacker.targetId = target.id;
    attacker.start = at;
    attacker.goal = at + seconds;
    attacker.Store(call.database);
    target.attacker = attacker.id;
    target.Store(call.database);
}

void KingdomFights::Expire(int64_t attackerId, int64_t at) {
    const KingdomUnit attacker = *KingdomUnit::Find(call.database, attackerId);
    const auto target = KingdomUnit::Find(call.database, attacker.targetId);
    // A vanished target also ends here, and `Resolve` then merely frees the attacker.
    if (!attacker.IsComputer() || !target) return Resolve(attackerId, false, at);
    // The stronger party wins more often; one without any loses.
    const double mine = StrengthOf(attacker);
    const double theirs = StrengthOf(*target);
    // Seeded by the attacker and the moment, so the same fight draws the same roll whenever it is
    // settled.
    MapRandom random(static_cast<uint64_t>(attackerId) * 1'000'003ULL + static_cast<uint64_t>(at));
    const double roll = random.Value();
    // With strengths 300 and 100 the attacker wins when the roll is below 300 / 400 = 0.75. A
    // target of strength 0 loses even to an attacker of strength 0; otherwise an attacker without
    // strength loses.
    Resolve(attackerId, theirs <= 0 || (mine > 0 && roll * (mine + theirs) < mine), at);
}

void KingdomFights::Finish(KingdomUnit& attacker, bool isWin, int64_t targetId) {
    const int64_t now = Seconds(call.now);
    // No fight is open, so one is opened here and resolved at once below. `Open` also checks that
    // the target can be attacked and that the attacker has a party.
    if (attacker.status != "Attack") {
        // A win without a fight is only for a unit on the cell that has nothing to fight with.
        if (!isWin || targetId == 0) throw NoFight();
        const auto target = KingdomUnit::Find(call.database, targetId);
        if (!target) throw KingdomPlay::Stale();
        if (HasParty(*target)) throw NoFight();
        Open(attacker, targetId);
    } else if (targetId != 0 && targetId != attacker.targetId) {
        // A `targetId` of 0 stands for whichever fight is open; another unit's id is refused.
        throw NoFight();
    }
    Resolve(attacker.id, isWin, now);
    // `Resolve` works on copies of its own, so the caller's unit is read again; storing the old
    // one would undo the result.
    attacker = *KingdomUnit::Find(call.database, attacker.id);
}

void KingdomFights::Resolve(int64_t attackerId, bool isWin, int64_t at) {
    KingdomUnit attacker = *KingdomUnit::Find(call.database, attackerId);
    auto found = KingdomUnit::Find(call.database, attacker.targetId);
    attacker.status = "Idle";
    attacker.targetId = 0;
    attacker.goal = 0;
    attacker.start = 0;
    // With the target gone there is nobody to win from: the attacker goes idle without gain, log
    // or respawn.
    if (!found) {
        attacker.Store(call.database);
        return;
    }
    KingdomUnit defender = *found;
    defender.attacker = 0;
    // References, not copies, so what is changed through them is what gets stored at the end.
    KingdomUnit& winner = isWin ? attacker : defender;
    KingdomUnit& loser = isWin ? defender : attacker;
    // The winner takes what the loser carried.
    const double food = loser.food;
    // Both amounts are kept aside because the loser's are cleared before the logs are written.
    const double artifact = loser.artifact;
    winner.food += food;
    winner.artifact += artifact;
    winner.exp += kWinContribution;
    loser.food = 0;
    loser.artifact = 0;
    CountOnEntry(winner, true);
    CountOnEntry(loser, false);
    // Must come before `Respawn`, which moves the loser to its castle, since the log keeps the
    // cell of the fight. The amounts are signed from each side's view: an attacker who loses with
    // 40 food is logged with -40 and the defender with 40.
    Log(attacker, defender, "Attack", isWin, isWin ? food : -food, isWin ? artifact : -artifact, at);
    Log(defender, attacker, "Defence", !isWin, isWin ? -food : food, isWin ? -artifact : artifact, at);
    Respawn(loser, at);
    attacker.Store(call.database);
    defender.Store(call.database);
}

void KingdomFights::CountOnEntry(const KingdomUnit& unit, bool isWin) {
    ArenaEntries entries(call.database);
    auto entry = entries.Find(unit.playerId, "Kingdom", world.number());
    if (!entry) return;
    entry->CountFight(isWin);
    entries.Store(*entry);
}

// Changes only the object; the caller has to store it. A castle still being built will do, and
// with several the oldest is taken.
void KingdomFights::Respawn(KingdomUnit& unit, int64_t at) {
    auto castle = call.database.Query(
        "SELECT x, y FROM kingdom_structures WHERE season = ? AND guild_id = ? AND type = 'Castle' "
        "AND status IN ('Build', 'Idle', 'Work') ORDER BY id LIMIT 1",
        world.number(), unit.guildId);
    if (castle.executeStep()) {
        unit.x = castle.getColumn(0).getInt();
        unit.y = castle.getColumn(1).getInt();
    }
    unit.status = "Respawn";
    // The old path starts from where the unit fell and would not fit its new cell.
    unit.paths.clear();
    unit.targetId = 0;
    unit.start = at;
    // A unit beaten at 5000 is back at 5600.
    unit.goal = at + kRespawnSeconds;
}

void KingdomFights::Log(const KingdomUnit& unit, const KingdomUnit& other, const char* code, bool isWin, double food,
                        double artifact, int64_t at) {
    // Reads as the unit's name, the other's name and the outcome for the unit, parted by ">".
    const std::string info =
        unit.Name(call.database) + ">" + other.Name(call.database) + ">" + (isWin ? "Win" : "Lose");
    call.database.Execute(
        "INSERT INTO kingdom_logs (season, guild_id, user_id, target_id, code, log, info, x, y, food, artifact, "
        "created_at) VALUES (?, ?, ?, ?, ?, 'Pvp', ?, ?, ?, ?, ?, ?)",
        world.number(), unit.guildId, unit.id, other.id, code, info, other.x, other.y, food, artifact, at);
}

}  // namespace server
