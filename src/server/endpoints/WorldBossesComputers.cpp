// The computer players' part in the world boss gates: a gate that one of them finds each day, and fights over every
// open gate's day that kill about four fifths of what it demands, so that one human alone sees a gate fill and can
// finish it. Each is settled up to now when a world boss call next comes, in slices of the call if there are many,
// and the same seed gives the same fights.

#include <algorithm>
#include <cmath>
#include <random>

#include "server/endpoints/ComputerPlayers.h"
#include "server/endpoints/PlayerNames.h"
#include "server/endpoints/WorldBosses.h"
#include "server/storage/Database.h"

namespace server {
namespace {

/// One every half hour of a gate's day.
constexpr int kFightsPerGate = 48;
constexpr double kComputersShare = 0.8;
constexpr int kDailyGrades[] = {4, 5, 6};
constexpr int kLeastDailyLevel = 30;
/// The daily gate stands at this share of the stage that the players reach.
constexpr double kDailyLevelShare = 0.75;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
/// Who saved within this time counts among the players, nine tenths of whom stand at or below the stage that they
/// are said to reach.
constexpr std::chrono::days kActiveFor{7};
constexpr int kReachedTenths = 9;

std::vector<int64_t> ComputersOf(Database& database) {
    std::vector<int64_t> computers;
    for (auto rows = database.Query("SELECT player_id FROM computer_players ORDER BY player_id"); rows.executeStep();) {
        computers.push_back(rows.getColumn(0).getInt64());
    }
    return computers;
}

/// The cleared stage that nine tenths of the players who saved lately have not passed. Only a save says what stage it
/// cleared, so the best tenth is left out, and always the best of two or more: no one account decides the gate.
int StageThatPlayersReach(Database& database, Time now) {
    auto reached = database.Query(
        "SELECT top_clear_stage FROM (SELECT top_clear_stage, row_number() OVER (ORDER BY top_clear_stage) - 1 AS at, "
        "count(*) OVER () AS players FROM accounts WHERE retired_at = 0 AND EXISTS "
        "(SELECT 1 FROM saves WHERE account_id = accounts.id AND saved_at >= ?)) "
        "WHERE at = (players - 1) * ? / 10",
        ToText(now - kActiveFor), kReachedTenths);
    return reached.executeStep() ? reached.getColumn(0).getInt() : 0;
}

/// Tenths of kills that the computers have made after so many of their fights.
int ComputersKillsAfter(int fights, int total) {
    return static_cast<int>(std::floor(kComputersShare * total * 10 * fights / kFightsPerGate));
}

}  // namespace

void WorldBosses::Settle() {
    ComputerPlayers(call).MakeOnce();
    const auto computers = ComputersOf(call.database);
    if (computers.empty()) return;
    FindDailyGate(computers);
    std::vector<int64_t> open;
    auto rows = call.database.Query(
        "SELECT id FROM world_boss_gates WHERE completed_time IS NULL AND computer_fights < ? AND start_time <= ?",
        kFightsPerGate, Seconds(call.now));
    while (rows.executeStep()) open.push_back(rows.getColumn(0).getInt64());
    for (const int64_t gate : open) FightOver(*Find(gate), computers);
}

void WorldBosses::FindDailyGate(const std::vector<int64_t>& computers) {
    const int64_t day = Seconds(call.now) / kSecondsPerDay;
    // Looked up first, because a call that has nothing to settle must not write.
    if (auto found = call.database.Query("SELECT 1 FROM world_boss_days WHERE day = ?", day); found.executeStep()) {
        return;
    }
    call.database.Execute("INSERT INTO world_boss_days (day) VALUES (?)", day);
    std::seed_seq seed{kSeed, static_cast<uint32_t>(day)};
    std::mt19937 dice(seed);
    const int reached = StageThatPlayersReach(call.database, call.now);
    const int level = std::max(kLeastDailyLevel, static_cast<int>(reached * kDailyLevelShare));
    const int grade = kDailyGrades[dice() % std::size(kDailyGrades)];
    const std::string code = kBosses[dice() % kBosses.size()];
    const int rewardType = dice() % kRuneChances == 0 ? 1 : 0;
    Open(code, rewardType, grade, level, computers[dice() % computers.size()]);
}

void WorldBosses::FightOver(const Gate& opened, const std::vector<int64_t>& computers) {
    const int64_t fightSeconds = std::chrono::seconds(kOpenFor).count() / kFightsPerGate;
    const int64_t fought = std::min(Seconds(call.now), opened.endTime) - opened.startTime;
    const int due = static_cast<int>(std::min<int64_t>(kFightsPerGate, fought / fightSeconds));
    PlayerNames names(call.database);
    for (int fight = opened.computerFights; fight < due; ++fight) {
        const Gate gate = *Find(opened.id);
        if (gate.completedTime) return;
        std::seed_seq seed{kSeed, static_cast<uint32_t>(gate.id), static_cast<uint32_t>(fight)};
        std::mt19937 dice(seed);
        const int64_t fighter = computers[dice() % computers.size()];
        const int tenths =
            std::min(kTenths, ComputersKillsAfter(fight + 1, gate.total) - ComputersKillsAfter(fight, gate.total));
        const int64_t foughtAt = gate.startTime + (fight + 1) * fightSeconds;
        call.database.Execute(
            "INSERT INTO world_boss_standings (gate_id, player_id, user_name, battle, save_time) VALUES (?, ?, ?, 1, ?) "
            "ON CONFLICT (gate_id, player_id) DO UPDATE SET battle = battle + 1",
            gate.id, fighter, names.NameOf(fighter), foughtAt);
        call.database.Execute("UPDATE world_boss_gates SET computer_fights = ? WHERE id = ?", fight + 1, gate.id);
        AddResult(gate, fighter, tenths, foughtAt);
        // Each fight keeps its count, so the next run of the call goes on from the next.
        if (call.IsPastSlice()) throw MoreToSettle{};
    }
}

}  // namespace server
