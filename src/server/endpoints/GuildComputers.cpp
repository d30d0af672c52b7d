/*
 * Founds a fixed set of guilds led by computer players, and makes up on request what computer
 * members did while nobody looked. Computer players are ordinary rows of guild_members, told apart
 * by ids from kFirstComputerPlayerId upwards, and a seeded guild by its non-empty `behaviour`.
 * Settle covers the time between the guild's `settled_at` and now, then leaves that mark at now,
 * so a visit is written once. Names and visiting times follow from the player id alone, which
 * makes repeated calls agree without storing a schedule.
 */
#include "server/endpoints/GuildComputers.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "mapgen/MapRandom.h"
#include "server/endpoints/GuildBook.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Bounds the catching up, today included. Older days are skipped for good, since Settle moves
// `settled_at` to now in any case.
constexpr int kDaysSettledAtMost = 7;
// Less than a player's own attendance brings, which is set in GuildDailyEndpoints.cpp.
constexpr double kAttendanceCoin = 50;
constexpr double kAttendanceExp = 20;
// Credited both as coin and as experience.
constexpr double kDonation = 100;
constexpr double kPresentCoin = 10;
// Settle adds no applicant while this many wait, whether they are players or computers.
constexpr int kApplicantsWaitingForPlayers = 2;
constexpr int64_t kSecondsPerDay = 86400;

/// What a seeded guild does, in its `behaviour`.
namespace Behaviour {
constexpr const char* kOpen = "open";
// AnswerRequests looks for this value and lets the caller in.
constexpr const char* kAcceptsNext = "accepts-next";
constexpr const char* kFull = "full";
constexpr const char* kNoSeats = "no-seats";
// The master is founded as last seen six days ago, and Settle leaves it out of the visits so that
// it stays away.
constexpr const char* kMasterAway = "master-away";
/// Keeps its requests waiting.
constexpr const char* kQuiet = "quiet";
}  // namespace Behaviour

struct SeededGuild {
    const char* name;
    const char* behaviour;
    bool autoJoin;
    int level;
    // Counts the master; the applicants in `waiting` come on top.
    int members;
    int memberMax;
    int waiting;
    const char* markCode;
    const char* flagColor;
    /// In Korean, which a reader of another language reads translated, as the members' chat lines.
    const char* about;
};

// Rows added here reach only a database without seeded guilds, because Seed stops as soon as it
// finds one.
constexpr SeededGuild kSeeded[] = {
    {"Dawnbreak", Behaviour::kOpen, true, 4, 12, 20, 0, "N_12", "E0A040", "누구나 환영합니다. 매일 출석해 주세요!"},
    {"HollowOak", Behaviour::kAcceptsNext, false, 3, 9, 20, 0, "N_40", "60A050", "신청하시면 곧 답해 드릴게요."},
    {"IronVow", Behaviour::kFull, false, 6, 10, 10, 0, "C_3", "A04040", "남은 자리가 없습니다. 나중에 다시 와 주세요."},
    {"Mistral", Behaviour::kNoSeats, false, 5, 8, 20, 5, "N_77", "4080C0", "가입을 기다리는 분이 많습니다."},
    {"OldLantern", Behaviour::kMasterAway, true, 2, 4, 20, 0, "N_101", "C0B060", "길드마스터는 어디로 갔을까요?"},
    {"Silverfen", Behaviour::kQuiet, false, 2, 6, 20, 0, "N_55", "80C0B0", "모든 신청을 천천히 읽고 있어요."},
};

constexpr std::array kSyllables = {"ka", "ren", "to", "mi", "sa", "lo", "vin", "da", "ri", "el", "mo", "shu"};

/// The seed makes the same names on every server.
std::string ComputerName(int64_t playerId) {
    // With n = 15 the first syllable is number 3, "mi"; the second is (1 + 105) % 12 = 10, "mo";
    // the number is 15 + 10 = 25. The name is "Mimo25". The number always has two digits, from 10
    // to 98.
    const int64_t n = playerId - kFirstComputerPlayerId;
    std::string name = kSyllables[n % kSyllables.size()];
    name += kSyllables[(n / kSyllables.size() + n * 7) % kSyllables.size()];
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return fmt::format("{}{}", name, n % 89 + 10);
}

int64_t NextComputerPlayerId(GuildBook& book) {
    // The largest id over all guilds, so a computer player belongs to one guild only. max() gives
    // one row even when nothing matches, holding null, and then the first id is used.
    auto row = book.call.database.Query("SELECT max(player_id) FROM guild_members WHERE player_id >= ?",
                                        kFirstComputerPlayerId);
    row.executeStep();
    return row.getColumn(0).isNull() ? kFirstComputerPlayerId : row.getColumn(0).getInt64() + 1;
}

/// The second of the day (UTC) at which the computer player comes by and attends, the same every day.
int64_t AttendanceSecond(int64_t playerId) {
    // A fresh generator for each call, so the result depends on the id and not on who was asked
    // about before.
    MapRandom random(static_cast<uint64_t>(playerId));
    return random.Range(0, static_cast<int>(kSecondsPerDay));
}

/// The computer player's last attendance up to `now`: when it was last seen.
Time LastAttendance(int64_t playerId, Time now) {
    const int64_t at = GuildBook::LocalDay(now, 0) * kSecondsPerDay + AttendanceSecond(playerId);
    // If the member attends at second 50000 and the day is at second 40000, today's visit is still
    // to come and yesterday's counts.
    return TimeOfSeconds(at <= Seconds(now) ? at : at - kSecondsPerDay);
}

/// A member last seen at its last attendance, or an applicant who has just asked, unless `activeAt` says otherwise.
int64_t AddComputer(GuildBook& book, int64_t guildId, int rank, std::optional<Time> activeAt = std::nullopt) {
    // The id is free only until the row below is inserted, so each computer must be stored before
    // the next one is drawn.
    const int64_t playerId = NextComputerPlayerId(book);
    const Time seen =
        activeAt.value_or(rank == GuildRank::kWaiting ? book.call.now : LastAttendance(playerId, book.call.now));
    // Experience and scrolls are spread by the id so that members differ: a remainder of 7 gives
    // 280 experience or 10500 scrolls.
    book.call.database.Execute(
        "INSERT INTO guild_members (guild_id, player_id, name, rank, exp, scroll, active_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
        guildId, playerId, ComputerName(playerId), rank, static_cast<double>(playerId % 50 * 40),
        static_cast<double>(playerId % 70 * 1500), Seconds(seen));
    return playerId;
}

int64_t FoundSeeded(GuildBook& book, const SeededGuild& seeded) {
    const Time now = book.call.now;
    // `settled_at` starts at now, so the first Settle makes up nothing from before the founding. A
    // guild of level 4 starts with 3200 coins.
    auto row = book.call.database.Query(
        "INSERT INTO guilds (name, level, coin, about, notice, auto_join, mark_code, flag_color, member_max, "
        "active_at, behaviour, settled_at) VALUES (?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?) RETURNING id",
        seeded.name, seeded.level, seeded.level * 800.0, seeded.about, seeded.autoJoin ? 1 : 0, seeded.markCode,
        seeded.flagColor, seeded.memberMax, Seconds(now), seeded.behaviour, Seconds(now));
    row.executeStep();
    const int64_t guildId = row.getColumn(0).getInt64();
    book.AddItems(guildId, seeded.markCode);
    // Compared as a string_view, since comparing two `const char*` would compare addresses.
    const bool away = std::string_view(seeded.behaviour) == Behaviour::kMasterAway;
    const int64_t master =
        AddComputer(book, guildId, GuildRank::kMaster, away ? std::optional<Time>(now - 6 * 24h) : std::nullopt);
    // Starts at 1 because the master is already one of the members.
    for (int member = 1; member < seeded.members; ++member) AddComputer(book, guildId, GuildRank::kMember);
    for (int waiting = 0; waiting < seeded.waiting; ++waiting) AddComputer(book, guildId, GuildRank::kWaiting);
    book.Log(guildId, "CreateGuild", master, 0);
    return guildId;
}

// A guild that does not exist reads like one without a behaviour.
std::string BehaviourOf(GuildBook& book, int64_t guildId) {
    auto row = book.call.database.Query("SELECT behaviour FROM guilds WHERE id = ?", guildId);
    return row.executeStep() ? row.getColumn(0).getString() : "";
}

/// A computer member's visit of the day, at its own moment: it attends, every third day it donates, and in a
/// player's guild it sends a present to one of the players.
void Visit(GuildBook& book, int64_t guildId, const std::vector<int64_t>& players, int64_t day, size_t index,
           int64_t computer, Time at) {
    book.Credit(guildId, computer, "Attendance", kAttendanceCoin, kAttendanceExp, at);
    // The id shifts the day, so the members do not all donate together.
    if ((computer + day) % 3 == 0) book.Credit(guildId, computer, "SupportCoin", kDonation, kDonation, at);
    // Day and index rotate the receivers: on day 20000, the computer at index 3 sends to the
    // second of two players. Without players there is nobody to send to, and the remainder would
    // divide by zero.
    if (!players.empty()) {
        book.Log(guildId, "SendDaily", computer, players[(day + index) % players.size()], kPresentCoin, 0, at);
    }
    // max() keeps a later sighting from being moved back by a visit that is made up afterwards.
    book.call.database.Execute(
        "UPDATE guild_members SET active_at = max(active_at, ?) WHERE guild_id = ? AND player_id = ?", Seconds(at),
        guildId, computer);
}

}  // namespace

namespace GuildComputers {

void Seed(GuildBook& book) {
    if (book.call.database.Query("SELECT 1 FROM guilds WHERE behaviour != ''").executeStep()) return;
    for (const SeededGuild& seeded : kSeeded) FoundSeeded(book, seeded);
}

void Settle(GuildBook& book, int64_t guildId) {
    auto row = book.call.database.Query("SELECT settled_at FROM guilds WHERE id = ?", guildId);
    if (!row.executeStep()) return;
    const int64_t settledAt = row.getColumn(0).getInt64();
    const int64_t now = Seconds(book.call.now);
    // Also ends a second call within the same second, and one after the clock went back.
    if (now <= settledAt) return;
    book.call.database.Execute("UPDATE guilds SET settled_at = ? WHERE id = ?", now, guildId);

    const bool away = BehaviourOf(book, guildId) == Behaviour::kMasterAway;
    std::vector<int64_t> players, computers;
    // Applicants neither visit nor receive presents. The lists are complete before anything is
    // written, so an applicant added below does not change them.
    auto members = book.call.database.Query(
        "SELECT player_id, rank FROM guild_members WHERE guild_id = ? AND rank > 0 ORDER BY id", guildId);
    while (members.executeStep()) {
        const int64_t playerId = members.getColumn(0).getInt64();
        if (playerId < kFirstComputerPlayerId) {
            players.push_back(playerId);
        } else if (!(away && members.getColumn(1).getInt() == GuildRank::kMaster)) {
            computers.push_back(playerId);
        }
    }
    const int64_t settledDay = GuildBook::LocalDay(TimeOfSeconds(settledAt), 0);
    const int64_t today = GuildBook::LocalDay(book.call.now, 0);
    // Last settled on day 100 and asked on day 120, the loop runs from 114 to 120, seven days.
    for (int64_t day = std::max(settledDay, today - kDaysSettledAtMost + 1); day <= today; ++day) {
        // The visits that fell since the last look, in the order of their moments.
        std::vector<std::pair<int64_t, size_t>> visits;
        for (size_t index = 0; index < computers.size(); ++index) {
            const int64_t at = day * kSecondsPerDay + AttendanceSecond(computers[index]);
            // A visit exactly at `settledAt` belonged to the last settling, so only later ones
            // count, up to and including now.
            if (at > settledAt && at <= now) visits.emplace_back(at, index);
        }
        std::ranges::sort(visits);
        for (const auto& [at, index] : visits) {
            Visit(book, guildId, players, day, index, computers[index], TimeOfSeconds(at));
        }
        // At most one applicant for each new day, so asking again on the same day brings no more.
        // Guilds without a player get none.
        if (day > settledDay && !players.empty() &&
            book.CountRank(guildId, GuildRank::kWaiting) < kApplicantsWaitingForPlayers)
            AddApplicant(book, guildId);
    }
}

void AnswerRequests(GuildBook& book) {
    // Both endpoints that call this do so only for a caller without a guild. The inner count
    // leaves out guilds that have filled up since the request.
    auto row = book.call.database.Query(
        "SELECT guilds.id FROM guild_members JOIN guilds ON guilds.id = guild_members.guild_id "
        "WHERE player_id = ? AND rank = ? AND behaviour = ? AND "
        "(SELECT count(*) FROM guild_members AS m WHERE m.guild_id = guilds.id AND m.rank > 0) < member_max",
        book.me(), GuildRank::kWaiting, Behaviour::kAcceptsNext);
    if (row.executeStep()) book.Join(row.getColumn(0).getInt64(), book.me(), book.MyName());
}

// Sets no limit itself: Settle checks the number waiting first, and CreateGuild adds a fixed two.
void AddApplicant(GuildBook& book, int64_t guildId) {
    AddComputer(book, guildId, GuildRank::kWaiting);
}

}  // namespace GuildComputers

}  // namespace server
