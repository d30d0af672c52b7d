/*
 * Reads and changes the guild tables for the calling player. The `Require` and `Check` methods
 * throw a `GuildRefusal` and the methods that write mostly do not repeat their checks, so an
 * endpoint has to ask first and write afterwards. Requests to join share a table with the members
 * and differ only by rank, which is why the membership checks compare ranks. A deed passes through
 * `Credit`, which pays the guild, then the member, then writes the news.
 */
#include "server/endpoints/GuildBook.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ranges>

#include "server/endpoints/GuildItemRules.h"
#include "server/endpoints/PlayerNames.h"
#include "server/storage/Saves.h"

namespace server {

// Finds the columns by name, so their order in the table does not matter, but a query that leaves
// one out makes this throw.
GuildMemberRow GuildMemberRow::Read(const SQLite::Statement& row) {
    return {
        .id = row.getColumn("id").getInt64(),
        .guildId = row.getColumn("guild_id").getInt64(),
        .playerId = row.getColumn("player_id").getInt64(),
        .name = row.getColumn("name").getString(),
        .rank = row.getColumn("rank").getInt(),
        .exp = row.getColumn("exp").getDouble(),
        .scroll = row.getColumn("scroll").getDouble(),
        .activeAt = TimeOfSeconds(row.getColumn("active_at").getInt64()),
    };
}

namespace GuildRefusal {
Refusal WrongGuild() {
    return {Code::WrongGuild, "That is not the caller's guild"};
}
Refusal NoRight() {
    return {Code::NoRight, "The caller's rank does not allow it"};
}
Refusal Stale() {
    return {Code::GuildStale, "The guild has changed meanwhile"};
}
Refusal Full() {
    return {Code::Full, "The limit is reached"};
}
Refusal RejoinWait() {
    return {Code::RejoinWait, "A player who left a guild waits a day"};
}
Refusal NameTaken() {
    return {Code::GuildNameTaken, "Another guild has that name"};
}
}  // namespace GuildRefusal

// Tries the claimed nickname, then the name in the save, then the player id as text, so the result
// is never empty.
std::string GuildBook::MyName() const {
    if (std::string chosen = PlayerNames(call.database).NameOf(me()); !chosen.empty()) return chosen;
    std::string name = Saves(call.database, call.account.id).CurrentName();
    return name.empty() ? std::to_string(me()) : name;
}

// Both tables keep their own copy of the name, so each has to be changed. The rows are found by
// player alone, which covers requests to several guilds.
void GuildBook::RenameMe(const std::string& name) {
    call.database.Execute("UPDATE guild_members SET name = ? WHERE player_id = ?", name, me());
    call.database.Execute("UPDATE guild_chats SET user_name = ? WHERE player_id = ?", name, me());
}

std::optional<GuildMemberRow> GuildBook::FindRow(int64_t guildId, int64_t playerId) const {
    auto row =
        call.database.Query("SELECT * FROM guild_members WHERE guild_id = ? AND player_id = ?", guildId, playerId);
    if (!row.executeStep()) return std::nullopt;
    return GuildMemberRow::Read(row);
}

GuildMemberRow GuildBook::RequireMe(int64_t guildId, int rank) {
    auto row = FindRow(guildId, me());
    // A request that still waits counts as no membership, so it gets `WrongGuild` and not
    // `NoRight`.
    if (!row || row->rank <= GuildRank::kWaiting) throw GuildRefusal::WrongGuild();
    if (row->rank < rank) throw GuildRefusal::NoRight();
    const int64_t now = Seconds(call.now);
    call.database.Execute("UPDATE guild_members SET active_at = ? WHERE id = ?", now, row->id);
    call.database.Execute("UPDATE guilds SET active_at = ? WHERE id = ?", now, guildId);
    // The row was read before the update, so its `activeAt` still tells when the caller was active
    // before this call.
    return *row;
}

GuildMemberRow GuildBook::RequireOtherMember(int64_t guildId, int64_t playerId) const {
    auto row = FindRow(guildId, playerId);
    // The caller itself is refused too, so an act on another member cannot be turned on oneself.
    if (!row || row->rank <= GuildRank::kWaiting || playerId == me()) throw GuildRefusal::Stale();
    return *row;
}

bool GuildBook::Exists(int64_t guildId) const {
    return call.database.Query("SELECT 1 FROM guilds WHERE id = ?", guildId).executeStep();
}

int GuildBook::CountMembers(int64_t guildId) const {
    // The 0 in the query is the line between requests and members, and has to agree with
    // `GuildRank::kWaiting`.
    auto row = call.database.Query("SELECT count(*) FROM guild_members WHERE guild_id = ? AND rank > 0", guildId);
    row.executeStep();
    return row.getColumn(0).getInt();
}

int GuildBook::CountRank(int64_t guildId, int rank) const {
    auto row = call.database.Query("SELECT count(*) FROM guild_members WHERE guild_id = ? AND rank = ?", guildId, rank);
    row.executeStep();
    return row.getColumn(0).getInt();
}

// Writes one row per item rule. Every guild owns normal mark 0, which does not count towards the
// level. "N_3" gives NormalMark the contents "0,3" and level 1, and ColorMark nothing at level 0;
// "C_2" leaves NormalMark at "0" and level 0, and gives ColorMark "2" at level 1. "N_0" adds
// nothing, since 0 is already there.
void GuildBook::AddItems(int64_t guildId, const std::string& markCode) {
    for (const GuildItemRule& rule : GuildItemRule::All(call.content)) {
        std::string contents;
        if (rule.code == "NormalMark") contents = "0";
        // `substr` throws when it starts past the end, so a code shorter than its prefix is cut to
        // an empty text instead.
        const std::string owned = markCode.substr(std::min<size_t>(2, markCode.size()));
        if (rule.code == "NormalMark" && markCode.starts_with("N_") && owned != "0") contents += "," + owned;
        if (rule.code == "ColorMark" && markCode.starts_with("C_")) contents = owned;
        // The commas count the marks after the first. A colour mark has no free first one, so one
        // is added when the list is not empty.
        const int level =
            static_cast<int>(std::ranges::count(contents, ',')) + (rule.code == "ColorMark" && !contents.empty());
        call.database.Execute("INSERT INTO guild_items (guild_id, code, level, contents) VALUES (?, ?, ?, ?)", guildId,
                              rule.code, rule.marks > 0 ? level : 0, contents);
    }
}

void GuildBook::CheckRejoinWait(int64_t playerId) const {
    auto row = call.database.Query("SELECT left_at FROM guild_departures WHERE player_id = ?", playerId);
    // A player with no recorded departure passes, and so does one who left exactly 24 hours ago.
    if (row.executeStep() && call.now < TimeOfSeconds(row.getColumn(0).getInt64()) + kRejoinWait)
        throw GuildRefusal::RejoinWait();
}

void GuildBook::CheckMemberSeat(int64_t guildId) const {
    auto row = call.database.Query("SELECT member_max FROM guilds WHERE id = ?", guildId);
    if (!row.executeStep()) throw GuildRefusal::Stale();
    // Waiting requests take no seat here, as `CountMembers` leaves them out.
    if (CountMembers(guildId) >= row.getColumn(0).getInt()) throw GuildRefusal::Full();
}

int64_t GuildBook::Log(int64_t guildId, const std::string& code, int64_t senderId, int64_t receiverId, double coin,
                       double exp, std::optional<Time> at) {
    // A player can repeat an act at will, while the computer members act at most so often a day.
    if (senderId == me()) RequireDiskRoom(call);
    auto row = call.database.Query(
        "INSERT INTO guild_logs (guild_id, sender_id, receiver_id, code, exp, coin, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id",
        guildId, senderId, receiverId, code, exp, coin, Seconds(at.value_or(call.now)));
    // The insert runs only when the statement is stepped, and that step also yields the new id.
    row.executeStep();
    return row.getColumn(0).getInt64();
}

// Deletes the player's requests to other guilds but spares the one to this guild, which the insert
// then meets as a conflict and turns into a membership, keeping its id and experience. Taking
// `Account::kFirstPlayerId` from the player id gives the account id under which the scrolls are
// looked up. Neither the seats nor the rejoin wait are checked here.
void GuildBook::Join(int64_t guildId, int64_t playerId, const std::string& name) {
    call.database.Execute("DELETE FROM guild_members WHERE player_id = ? AND rank = ? AND guild_id != ?", playerId,
                          GuildRank::kWaiting, guildId);
    // A player taken in on its request was last seen when it asked, unless it is the caller. A computer player has
    // no save, so it keeps the scrolls that its request showed.
    call.database.Execute(
        "INSERT INTO guild_members (guild_id, player_id, name, rank, scroll, active_at) "
        "VALUES (?1, ?2, ?3, ?4, COALESCE((SELECT save_scroll FROM accounts WHERE id = ?2 - ?7), 0), ?5) "
        "ON CONFLICT DO UPDATE SET name = excluded.name, rank = excluded.rank, "
        "scroll = COALESCE((SELECT save_scroll FROM accounts WHERE id = ?2 - ?7), scroll), "
        "active_at = CASE WHEN ?2 = ?6 THEN excluded.active_at ELSE active_at END",
        guildId, playerId, name, GuildRank::kMember, Seconds(call.now), me(), Account::kFirstPlayerId);
    Log(guildId, "MemberJoin", 0, playerId);
}

// Has no conflict clause, unlike `Join`, so the caller has to know that the player has no row in
// this guild yet.
void GuildBook::Request(int64_t guildId, int64_t playerId, const std::string& name) {
    call.database.Execute(
        "INSERT INTO guild_members (guild_id, player_id, name, rank, scroll, active_at) "
        "VALUES (?1, ?2, ?3, ?4, COALESCE((SELECT save_scroll FROM accounts WHERE id = ?2 - ?6), 0), ?5)",
        guildId, playerId, name, GuildRank::kWaiting, Seconds(call.now), Account::kFirstPlayerId);
}

void GuildBook::Remove(int64_t guildId, int64_t playerId, bool departed) {
    call.database.Execute("DELETE FROM guild_members WHERE guild_id = ? AND player_id = ?", guildId, playerId);
    // Only a departure starts the wait that `CheckRejoinWait` enforces; replacing the row restarts
    // it from the latest one.
    if (departed) {
        call.database.Execute("INSERT OR REPLACE INTO guild_departures (player_id, left_at) VALUES (?, ?)", playerId,
                              Seconds(call.now));
    }
    // The kingdom's entry carries the guild.
    call.database.Execute("DELETE FROM entries WHERE player_id = ? AND league = 'Kingdom'", playerId);
    // Counted after the deletion, and without requests: a guild that has only requests left is
    // dissolved and they go with it. The news line is written only if the guild remains.
    if (CountMembers(guildId) == 0) {
        call.database.Execute("DELETE FROM guild_members WHERE guild_id = ?", guildId);
        call.database.Execute("DELETE FROM guilds WHERE id = ?", guildId);
    } else {
        Log(guildId, "MemberOut", 0, playerId);
    }
}

void GuildBook::SetRank(int64_t guildId, int64_t playerId, int rank) {
    call.database.Execute("UPDATE guild_members SET rank = ? WHERE guild_id = ? AND player_id = ?", rank, guildId,
                          playerId);
}

void GuildBook::Gain(int64_t guildId, double coin, double exp) {
    auto row = call.database.Query("SELECT level, exp FROM guilds WHERE id = ?", guildId);
    if (!row.executeStep()) throw GuildRefusal::Stale();
    int level = row.getColumn(0).getInt();
    // One gain can complete several levels, each costing more than the last. Level 1 with 400
    // experience that gains 1200 has 1600, pays 500 and then 1000, and ends at level 3 with 100.
    // `exp_total` grows by the full 1200.
    double levelExp = row.getColumn(1).getDouble() + exp;
    while (levelExp >= ExpMax(level)) levelExp -= ExpMax(level++);
    call.database.Execute(
        "UPDATE guilds SET coin = coin + ?, exp = ?, exp_total = exp_total + ?, level = ? WHERE id = ?", coin, levelExp,
        exp, level, guildId);
}

void GuildBook::AddMemberExp(int64_t guildId, int64_t playerId, double exp) {
    call.database.Execute("UPDATE guild_members SET exp = exp + ? WHERE guild_id = ? AND player_id = ?", exp, guildId,
                          playerId);
}

void GuildBook::Credit(int64_t guildId, int64_t playerId, const std::string& code, double coin, double exp,
                       std::optional<Time> at) {
    // Comes first because it refuses a guild that no longer exists, while `AddMemberExp` would
    // silently change no row.
    Gain(guildId, coin, exp);
    AddMemberExp(guildId, playerId, exp);
    Log(guildId, code, playerId, 0, coin, exp, at);
}

double GuildBook::Coin(int64_t guildId) const {
    auto row = call.database.Query("SELECT coin FROM guilds WHERE id = ?", guildId);
    return row.executeStep() ? row.getColumn(0).getDouble() : 0;
}

std::vector<int> GuildBook::MarkNumbers(int64_t guildId, std::string_view itemCode) const {
    auto row = call.database.Query("SELECT contents FROM guild_items WHERE guild_id = ? AND code = ?", guildId,
                                   std::string(itemCode));
    std::vector<int> numbers;
    if (!row.executeStep()) return numbers;
    for (const auto part : std::views::split(row.getColumn(0).getString(), ',')) {
        const std::string_view number(part.begin(), part.end());
        int value = 0;
        // A part that does not start with a number is dropped, so empty contents give an empty
        // list.
        if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc()) {
            numbers.push_back(value);
        }
    }
    return numbers;
}

// The prefix picks the item and the rest must be a number to its last character: "N_3" looks for 3
// among the normal marks, while "N_", "N_3x" and "X_3" own nothing.
bool GuildBook::OwnsMark(int64_t guildId, std::string_view markCode) const {
    const std::string_view item = markCode.starts_with("N_")   ? "NormalMark"
                                  : markCode.starts_with("C_") ? "ColorMark"
                                                               : "";
    int number = 0;
    const std::string_view digits = markCode.substr(std::min<size_t>(2, markCode.size()));
    if (item.empty() || digits.empty() ||
        std::from_chars(digits.data(), digits.data() + digits.size(), number).ptr != digits.data() + digits.size()) {
        return false;
    }
    const std::vector<int> owned = MarkNumbers(guildId, item);
    return std::ranges::find(owned, number) != owned.end();
}

// Rounds down so that times before the epoch fall on the right day too. With `localHours` 9, 20:00
// UTC on day 0 is already day 1; with -5, 01:00 UTC on day 0 is still day -1, where plain
// truncation would give 0.
int64_t GuildBook::LocalDay(Time time, int localHours) {
    return static_cast<int64_t>(std::floor((Seconds(time) + localHours * 3600.0) / 86400));
}

double GuildBook::ExpMax(int level) {
    // Level 1 needs 500 and level 3 needs 1500. Levels below 1 count as 1, because at a need of
    // zero `Gain` would raise the level for nothing.
    return 500.0 * std::max(level, 1);
}

}  // namespace server
