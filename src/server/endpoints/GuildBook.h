#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/api/Call.h"
#include "server/storage/Guilds.h"

namespace server {

/// The answers of the guild endpoints that the game handles itself.
namespace GuildRefusal {
/// The guild that the body names is not the caller's.
Refusal WrongGuild();
/// The caller's rank does not give the right.
Refusal NoRight();
/// The game's copy is out of date, or the request was already carried out.
Refusal Stale();
/// A limit is reached: members, waiting seats, requests, officers, presents.
Refusal Full();
/// Who left a guild waits a day before joining or founding another.
Refusal RejoinWait();
/// Only for the founding of a guild.
Refusal NameTaken();
}  // namespace GuildRefusal

/// One row of `guild_members`: a member or, at `GuildRank::kWaiting`, a request to join.
struct GuildMemberRow {
    int64_t id = 0;
    int64_t guildId = 0;
    int64_t playerId = 0;
    std::string name;
    int rank = 0;
    double exp = 0;
    double scroll = 0;
    Time activeAt;

    /// The row that a query of `SELECT *` on `guild_members` stands on.
    static GuildMemberRow Read(const SQLite::Statement& row);
};

/// The guild tables as the guild endpoints see them, with the rules that they share. Everything happens in the
/// call's transaction.
class GuildBook {
public:
    static constexpr int kWaitingSeats = 5;
    static constexpr int kBaseMemberMax = 20;
    static constexpr auto kRejoinWait = std::chrono::hours(24);

    explicit GuildBook(Call& call) : call(call) {}

    int64_t me() const { return call.account.playerId(); }
    /// The caller's name as its save has it, without markup.
    std::string MyName() const;
    /// Gives the caller's membership, requests and chat lines the nickname that it has just claimed.
    void RenameMe(const std::string& name);

    std::optional<GuildMemberRow> FindRow(int64_t guildId, int64_t playerId) const;
    /// The caller's membership of the guild that the body names; refuses `WrongGuild` when it is not a member of it
    /// and `NoRight` when its rank is below `rank`. Marks the caller as active.
    GuildMemberRow RequireMe(int64_t guildId, int rank = GuildRank::kMember);
    /// A member (not a request) of the guild other than the caller, or `GuildStale`.
    GuildMemberRow RequireOtherMember(int64_t guildId, int64_t playerId) const;
    bool Exists(int64_t guildId) const;
    /// Members, requests not counted.
    int CountMembers(int64_t guildId) const;
    /// Members of exactly that rank, or the requests at `GuildRank::kWaiting`.
    int CountRank(int64_t guildId, int rank) const;

    /// The records of the guild, its members, its latest news and its items (GuildBookRecords.cpp).
    Json GuildRecord(int64_t guildId) const;
    Json MemberRecord(const GuildMemberRow& row) const;
    Json Members(int64_t guildId) const;
    Json Logs(int64_t guildId) const;
    Json Items(int64_t guildId) const;
    /// The members of a kingdom entry's record that name the player's guild: its name, mark and level; none
    /// outside a guild.
    Json RankGuild(int64_t playerId) const;

    /// Gives a new guild its items, with the mark that it wears owned.
    void AddItems(int64_t guildId, const std::string& markCode);
    /// Refuses `RejoinWait` while the player's last departure is less than a day old.
    void CheckRejoinWait(int64_t playerId) const;
    /// Refuses `Full` when the guild has no free member seat.
    void CheckMemberSeat(int64_t guildId) const;

    /// A line of the guild's news, logged at the call's time unless `at` says otherwise. One of the caller's own acts
    /// is refused while the disk is short.
    int64_t Log(int64_t guildId, const std::string& code, int64_t senderId, int64_t receiverId, double coin = 0,
                double exp = 0, std::optional<Time> at = std::nullopt);
    /// Turns a request into a membership, or adds a member, and withdraws the player's other requests.
    void Join(int64_t guildId, int64_t playerId, const std::string& name);
    void Request(int64_t guildId, int64_t playerId, const std::string& name);
    /// Takes a member out of its guild; the last one to go dissolves it.
    void Remove(int64_t guildId, int64_t playerId, bool departed);
    void SetRank(int64_t guildId, int64_t playerId, int rank);
    /// Adds coin and experience to the guild, which levels up as its experience completes a level.
    void Gain(int64_t guildId, double coin, double exp);
    void AddMemberExp(int64_t guildId, int64_t playerId, double exp);
    /// A member's deed, logged under `code`, that pays the guild coin and experience and the member the same
    /// experience.
    void Credit(int64_t guildId, int64_t playerId, const std::string& code, double coin, double exp,
                std::optional<Time> at = std::nullopt);
    double Coin(int64_t guildId) const;
    /// The numbers of the marks that the guild owns of the item "NormalMark" or "ColorMark".
    std::vector<int> MarkNumbers(int64_t guildId, std::string_view itemCode) const;
    /// Whether the guild owns the mark "N_3", "C_0" and so on.
    bool OwnsMark(int64_t guildId, std::string_view markCode) const;

    /// The day of `now` as a player `localHours` away from UTC counts it.
    static int64_t LocalDay(Time time, int localHours);
    static double ExpMax(int level);

    Call& call;
};

}  // namespace server
