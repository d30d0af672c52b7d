/*
 * Carries a gate from its discovery to the draw of its winner, in two tables: one row per gate,
 * and one per player and gate. `Discover` draws whether a gate appears and `Open` writes it;
 * `Start` marks the player as fighting, and `End` takes one result for that mark. `AddResult` adds
 * the kills to both tables, and `Complete` closes the gate once its total is reached. Kills are
 * kept as whole tenths and times as seconds, and both are converted only for the replies.
 */
#include "server/endpoints/WorldBosses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "protocol/WorldBossApi.h"
#include "server/endpoints/PlayerNames.h"
#include "server/storage/Database.h"

namespace server {
namespace {

using std::chrono::hours;

constexpr int kChancesPerGate = 4;
/// The grades of the rows that price an entry.
constexpr int kLowestGrade = 4;
constexpr int kTopGrade = 7;
// A gate of grade 5 thus demands 20 kills, which is 200 tenths.
constexpr int kKillsPerGrade = 4;
constexpr hours kListedFor{24};
constexpr double kPointRate = 1;
constexpr const char* kJewelType = "Diamond";
constexpr double kJewelRate = 0.05;
constexpr int kPointsPerBattle = 10;
constexpr int kPointsPerKill = 10;
constexpr int kFinderPoints = 1000;

std::string TextAt(int64_t seconds) {
    return ToText(Time{std::chrono::seconds{seconds}});
}

}  // namespace

// The dice are seeded with the player and the current second, so a call run again within that
// second draws the same numbers. The draws are taken in a fixed order (chance, boss, reward), and
// moving one changes what the others give.
std::optional<std::string> WorldBosses::Discover(int grade, int level) {
    const int64_t finder = call.account.playerId();
    // Completed gates count too. A gate that started exactly 24 hours ago no longer does, which is
    // also the second in which `IsEnded` takes it as over.
    auto found = call.database.Query("SELECT COUNT(*) FROM world_boss_gates WHERE finder = ? AND start_time > ?",
                                     finder, Seconds(call.now - kOpenFor));
    found.executeStep();
    if (found.getColumn(0).getInt() >= kFoundPerDay) return std::nullopt;
    std::seed_seq seed{kSeed, static_cast<uint32_t>(finder), static_cast<uint32_t>(Seconds(call.now))};
    std::mt19937 dice(seed);
    if (dice() % kChancesPerGate != 0) return std::nullopt;
    const std::string code = kBosses[dice() % kBosses.size()];
    // 1 stands for a rune, drawn one time in three, and 0 for equipment; `RecordOf` turns them
    // into words.
    const int rewardType = dice() % kRuneChances == 0 ? 1 : 0;
    Open(code, rewardType, grade, level, finder);
    return code;
}

// Takes any grade but stores it clamped: grade 2 becomes 4 and demands 16 kills, grade 9 becomes 7
// and demands 28. The level is not clamped, and serves as the boss's level, the stage needed to
// enter and the equipment's level.
int64_t WorldBosses::Open(const std::string& code, int rewardType, int grade, int level, int64_t finder) {
    const int equipGrade = std::clamp(grade, kLowestGrade, kTopGrade);
    const std::string name = PlayerNames(call.database).NameOf(finder);
    // The kill count, the winner, the completion time and the computers' fights are left to the
    // table's defaults.
    call.database.Execute(
        "INSERT INTO world_boss_gates (code, level, limit_level, total, finder, finder_name, point_rate, jewel_type, "
        "jewel_rate, reward_type, equip_grade, equip_level, start_time, end_time) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        code, level, level, kKillsPerGrade * equipGrade, finder, name, kPointRate, kJewelType, kJewelRate, rewardType,
        equipGrade, level, Seconds(call.now), Seconds(call.now + kOpenFor));
    // Must be read before the standing is inserted below, since it tells of the connection's
    // latest insert.
    auto id = call.database.Query("SELECT last_insert_rowid()");
    id.executeStep();
    const int64_t gateId = id.getColumn(0).getInt64();
    // The game knows the finder only by the finder's own standing.
    call.database.Execute(
        "INSERT INTO world_boss_standings (gate_id, player_id, user_name, save_time) VALUES (?, ?, ?, ?)", gateId,
        finder, name, Seconds(call.now));
    return gateId;
}

std::optional<WorldBosses::Gate> WorldBosses::Find(int64_t gateId) {
    // Names are shown as their players hold them now, so that a nickname chosen later reaches the gate too.
    auto row = call.database.Query(
        "SELECT id, code, level, limit_level, total, kill_tenths, finder, "
        "coalesce((SELECT name FROM player_names WHERE player_id = finder), finder_name), winner_id, point_rate, "
        "jewel_type, jewel_rate, reward_type, equip_grade, equip_level, start_time, end_time, completed_time, "
        "computer_fights FROM world_boss_gates WHERE id = ?",
        gateId);
    if (!row.executeStep()) return std::nullopt;
    // Columns are read by position, so a change to the SELECT list must be matched here.
    Gate gate{.id = row.getColumn(0).getInt64(),
              .code = row.getColumn(1).getString(),
              .level = row.getColumn(2).getInt(),
              .limitLevel = row.getColumn(3).getInt(),
              .total = row.getColumn(4).getInt(),
              .killTenths = row.getColumn(5).getInt(),
              .finder = row.getColumn(6).getInt64(),
              .finderName = row.getColumn(7).getString(),
              .winnerId = row.getColumn(8).getInt64(),
              .pointRate = row.getColumn(9).getDouble(),
              .jewelType = row.getColumn(10).getString(),
              .jewelRate = row.getColumn(11).getDouble(),
              .rewardType = row.getColumn(12).getInt(),
              .equipGrade = row.getColumn(13).getInt(),
              .equipLevel = row.getColumn(14).getInt(),
              .startTime = row.getColumn(15).getInt64(),
              .endTime = row.getColumn(16).getInt64()};
    // Null while the gate is open, and also when its time ran out before the boss was beaten.
    if (!row.getColumn(17).isNull()) gate.completedTime = row.getColumn(17).getInt64();
    gate.computerFights = row.getColumn(18).getInt();
    return gate;
}

// For `Start` alone: an unknown gate and an ended one are refused alike. `End` makes its own
// checks, because it must still answer a repeated result after the gate has closed.
WorldBosses::Gate WorldBosses::Require(int64_t gateId) {
    const auto gate = Find(gateId);
    if (!gate || IsEnded(*gate)) throw Refusal(Code::GateClosed, "The gate has closed");
    return *gate;
}

bool WorldBosses::IsEnded(const Gate& gate) const {
    return gate.completedTime || gate.endTime <= Seconds(call.now);
}

Json WorldBosses::Listed() {
    Json gates = Json::array();
    Json standings = Json::array();
    // A beaten gate counts from its completion, any other from its end time, which for an open one
    // lies ahead. Opened at hour 0, a gate beaten at hour 5 is listed until hour 29, and one never
    // beaten until hour 48.
    auto rows = call.database.Query(
        "SELECT id FROM world_boss_gates WHERE COALESCE(completed_time, end_time) > ? ORDER BY id DESC",
        Seconds(call.now - kListedFor));
    while (rows.executeStep()) {
        const Gate gate = *Find(rows.getColumn(0).getInt64());
        gates.push_back(RecordOf(gate));
        for (const Json& standing : Standings(gate, "kill_tenths DESC", false)) {
            // At most one standing per gate matches, as a player has a single row for each, so the
            // order asked for above has no effect here.
            if (standing["playerId"] == call.account.playerId()) standings.push_back(standing);
        }
    }
    using Reply = protocol::GetWorldBossInfos;
    return {{Reply::kWorldBossInfos, gates}, {Reply::kWorldBossRanks, standings}};
}

Json WorldBosses::RecordOf(const Gate& gate) {
    // Counts standings, not fights, so the finder is included from the moment the gate opens.
    auto fighters = call.database.Query("SELECT COUNT(*) FROM world_boss_standings WHERE gate_id = ?", gate.id);
    fighters.executeStep();
    Json members = {{"id", gate.id},
                    {"server", kServerName},
                    {"code", gate.code},
                    {"level", gate.level},
                    {"limitLevel", gate.limitLevel},
                    {"total", gate.total},
                    {"killRate", static_cast<double>(gate.killTenths) / kTenths},
                    {"finder", gate.finder},
                    {"finderName", gate.finderName},
                    {"isCompleted", gate.completedTime.has_value()},
                    {"userCount", fighters.getColumn(0).getInt()},
                    {"winnerId", gate.winnerId},
                    {"pointRate", gate.pointRate},
                    {"jewelType", gate.jewelType},
                    {"jewelRate", gate.jewelRate},
                    {"rewardType", gate.rewardType == 1 ? "Rune" : "Equip"},
                    {"equipGrade", gate.equipGrade},
                    {"equipLevel", gate.equipLevel},
                    {"startTime", TextAt(gate.startTime)},
                    {"endTime", TextAt(gate.endTime)}};
    // The member is left out altogether until the gate is completed.
    if (gate.completedTime) members["completedTime"] = TextAt(*gate.completedTime);
    return call.Record("WorldBossInfo", members);
}

// `order` goes into the SQL as it is, so callers must pass a fixed text and no input. The player
// id is added as the last key, so that ties come out in the same order each time.
Json WorldBosses::Standings(const Gate& gate, const char* order, bool onlyKillers) {
    const std::string sql = std::string(
                                "SELECT player_id, coalesce((SELECT name FROM player_names n WHERE "
                                "n.player_id = s.player_id), user_name), battle, kill_tenths, save_time "
                                "FROM world_boss_standings s WHERE gate_id = ?") +
                            (onlyKillers ? " AND kill_tenths > 0" : "") + " ORDER BY " + order + ", player_id";
    auto rows = call.database.Query(sql.c_str(), gate.id);
    Json standings = Json::array();
    while (rows.executeStep()) {
        const int64_t playerId = rows.getColumn(0).getInt64();
        const int battle = rows.getColumn(2).getInt();
        const int killTenths = rows.getColumn(3).getInt();
        const int finderPoints = playerId == gate.finder ? kFinderPoints : 0;
        // Multiplying before dividing keeps the tenths in whole numbers. A finder with 3 battles
        // and 12 tenths of kills gets 30 + 12 + 1000 = 1042 points, before the gate's point rate.
        const double points = kPointsPerBattle * battle + kPointsPerKill * killTenths / kTenths + finderPoints;
        standings.push_back(call.Record("WorldBossRank", {{"infoId", gate.id},
                                                          {"playerId", playerId},
                                                          {"userName", rows.getColumn(1).getString()},
                                                          {"point", gate.pointRate * points},
                                                          {"battle", battle},
                                                          {"killRate", static_cast<double>(killTenths) / kTenths},
                                                          {"saveTime", TextAt(rows.getColumn(4).getInt64())}}));
    }
    return standings;
}

void WorldBosses::Start(int64_t gateId) {
    const Gate gate = Require(gateId);
    const int64_t playerId = call.account.playerId();
    // The finder may enter whatever stage he has cleared.
    if (call.account.topClearStage < gate.limitLevel && playerId != gate.finder) {
        throw Refusal(Code::NotOpenToPlayer, "The gate is beyond the player's stage");
    }
    // Each start counts as a battle, even if the one before never sent a result. The fighting mark
    // is a flag and not a count, so two starts in a row still allow only one result.
    call.database.Execute(
        "INSERT INTO world_boss_standings (gate_id, player_id, user_name, battle, is_fighting, save_time) "
        "VALUES (?, ?, ?, 1, 1, ?) ON CONFLICT (gate_id, player_id) DO UPDATE SET battle = battle + 1, "
        "is_fighting = 1, user_name = excluded.user_name, save_time = excluded.save_time",
        gateId, playerId, PlayerNames(call.database).NameOf(playerId), Seconds(call.now));
}

void WorldBosses::End(int64_t gateId, double killRate) {
    // The test for a finite number is needed for NaN, which would pass both comparisons.
    if (!std::isfinite(killRate) || killRate < 0 || killRate > 1) {
        throw Refusal(Code::BadRequest, "A kill rate lies between 0 and 1");
    }
    const auto gate = Find(gateId);
    if (!gate) throw Refusal(Code::GateClosed, "The gate has closed");
    const int64_t playerId = call.account.playerId();
    auto fighting = call.database.Query(
        "SELECT 1 FROM world_boss_standings WHERE gate_id = ? AND player_id = ? AND is_fighting = 1", gateId, playerId);
    // A result sent again, whose first arrival was taken, is answered without a change, also once that result has
    // closed the gate.
    if (!fighting.executeStep()) return;
    if (IsEnded(*gate)) throw Refusal(Code::GateClosed, "The gate has closed");
    // Clearing the mark is what makes the same result, sent again, stop at the check above.
    call.database.Execute("UPDATE world_boss_standings SET is_fighting = 0 WHERE gate_id = ? AND player_id = ?", gateId,
                          playerId);
    // One result adds at most 10 tenths, a whole kill. Halves round up: a rate of 0.25 gives 3
    // tenths, while 0.04 gives none.
    AddResult(*gate, playerId, static_cast<int>(std::lround(killRate * kTenths)), Seconds(call.now));
}

// Only updates, so the player's standing must exist already; `Start` and `FightOver` insert it
// first. The gate must be freshly read and not yet completed, because the test for completion uses
// its kill count from before this result.
void WorldBosses::AddResult(const Gate& gate, int64_t playerId, int tenths, int64_t foughtAt) {
    call.database.Execute(
        "UPDATE world_boss_standings SET kill_tenths = kill_tenths + ?, save_time = ? WHERE gate_id = ? AND "
        "player_id = ?",
        tenths, foughtAt, gate.id, playerId);
    call.database.Execute("UPDATE world_boss_gates SET kill_tenths = kill_tenths + ? WHERE id = ?", tenths, gate.id);
    // With a total of 16 the gate needs 160 tenths: at 155 before, a result of 5 completes it.
    if (gate.killTenths + tenths >= gate.total * kTenths) Complete(gate);
}

// Reads the standings after `AddResult` has updated them, so the result that finished the gate
// counts in the draw. The completion time is that of the call, even when the last fight is dated
// earlier.
void WorldBosses::Complete(const Gate& gate) {
    Kills kills;
    // The draw walks the players in this order, so it must stay fixed for the same kills and seed
    // to give the same winner.
    auto rows = call.database.Query(
        "SELECT player_id, kill_tenths FROM world_boss_standings WHERE gate_id = ? ORDER BY player_id", gate.id);
    while (rows.executeStep()) kills.emplace_back(rows.getColumn(0).getInt64(), rows.getColumn(1).getInt());
    const int64_t winner = DrawWinner(kills, static_cast<uint32_t>(gate.id) ^ kSeed);
    call.database.Execute("UPDATE world_boss_gates SET completed_time = ?, winner_id = ? WHERE id = ?",
                          Seconds(call.now), winner, gate.id);
}

// Each tenth of a kill is one ticket. With tenths of 5, 0 and 15 there are 20 tickets: 0 to 4
// belong to the first player and 5 to 19 to the third, and the second cannot win. Ticket 7 goes to
// 2, stays at 2, then falls to -13 at the third.
int64_t WorldBosses::DrawWinner(const Kills& kills, uint32_t seed) {
    int64_t total = 0;
    for (const auto& [player, tenths] : kills) total += std::max(tenths, 0);
    // Without this the remainder below would divide by zero.
    if (total == 0) return 0;
    std::mt19937_64 dice(seed);
    int64_t ticket = static_cast<int64_t>(dice() % static_cast<uint64_t>(total));
    for (const auto& [player, tenths] : kills) {
        ticket -= std::max(tenths, 0);
        if (ticket < 0) return player;
    }
    // Not reached, since the ticket is less than the sum that the loop takes away.
    return 0;
}

// An unknown gate gives an empty list and no refusal; an ended one still gives its standings.
Json WorldBosses::Ranks(int64_t gateId) {
    const auto gate = Find(gateId);
    return gate ? Standings(*gate, "kill_tenths DESC, battle DESC", false) : Json::array();
}

Json WorldBosses::DrawList(int64_t gateId) {
    const auto gate = Find(gateId);
    // Leaving out those without kills matches `DrawWinner`, where they hold no ticket.
    return gate ? Standings(*gate, "kill_tenths DESC", true) : Json::array();
}

}  // namespace server
