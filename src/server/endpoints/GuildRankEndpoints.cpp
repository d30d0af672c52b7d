#include <optional>

#include "protocol/GuildApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/KingdomWorld.h"

namespace server {
namespace {

constexpr int kOfficersAtMost = 5;
constexpr double kSecondsPerDay = 86400;
/// A unit of another guild this many steps away, or nearer, stands beside the member.
constexpr int kApartSteps = 1;

Refusal NotWithMaster() {
    return {Code::MemberNotAtHand, "The member stands neither on the master's cell nor on the guild's land"};
}

Refusal NotApart() {
    return {Code::MemberExposed, "The member stands beside another guild's member"};
}

/// How long the master must have been away before a member of this rank may take over.
int DaysBeforeTakeOver(int rank) {
    return rank >= GuildRank::kSubMaster ? 3 : rank >= GuildRank::kOfficer ? 4 : 5;
}

std::optional<KingdomWorld::Cell> UnitCell(Call& call, int season, int64_t playerId) {
    auto row =
        call.database.Query("SELECT x, y FROM kingdom_units WHERE season = ? AND player_id = ?", season, playerId);
    if (!row.executeStep()) return std::nullopt;
    return KingdomWorld::Cell{row.getColumn(0).getInt(), row.getColumn(1).getInt()};
}

/// A rank is handed over on the kingdom's map: the member stands on the master's cell or on the guild's land, and
/// apart from the members of other guilds. A member without a unit in the running season is not on the map.
void RequireKingdomPlace(Call& call, GuildBook& book, int64_t guildId, int64_t playerId) {
    const int season = KingdomWorld::CurrentSeason(call.now);
    if (!UnitCell(call, season, playerId)) return;
    KingdomWorld world(call, book, season);
    world.Prepare();
    world.Settle();
    const KingdomWorld::Cell member = *UnitCell(call, season, playerId);
    const auto master = UnitCell(call, season, book.me());
    const bool isWithMaster = master && master->StepsTo(member) == 0;
    if (!isWithMaster && world.TerritoryOwner(member) != guildId) throw NotWithMaster();
    // Only the units that the map shows: those of a guild's members.
    auto others = call.database.Query(
        "SELECT COUNT(*) FROM kingdom_units u JOIN guild_members m ON m.guild_id = u.guild_id AND "
        "m.player_id = u.player_id AND m.rank > 0 WHERE u.season = ? AND u.guild_id != ? AND "
        "max(abs(u.x - ?), abs(u.y - ?)) <= ?",
        season, guildId, member.x, member.y, kApartSteps);
    others.executeStep();
    if (others.getColumn(0).getInt() > 0) throw NotApart();
}

/// The master hands a rank to a member; handing over the mastership makes the old master a member.
Json AppointMemberRank(Call& call, const protocol::AppointMemberRank::Body& body) {
    GuildBook book(call);
    const int64_t guildId = body.guildId;
    book.RequireMe(guildId, GuildRank::kMaster);
    const GuildMemberRow member = book.RequireOtherMember(guildId, body.playerId);
    const int rank = body.rank;
    if (rank != GuildRank::kOfficer && rank != GuildRank::kSubMaster && rank != GuildRank::kMaster) {
        throw Refusal(Code::BadRequest, "There is no such rank");
    }
    if (member.rank == rank) throw GuildRefusal::Stale();
    if ((rank == GuildRank::kSubMaster && book.CountRank(guildId, rank) > 0) ||
        (rank == GuildRank::kOfficer && book.CountRank(guildId, rank) >= kOfficersAtMost)) {
        throw GuildRefusal::Full();
    }
    RequireKingdomPlace(call, book, guildId, member.playerId);
    if (rank == GuildRank::kMaster) book.SetRank(guildId, book.me(), GuildRank::kMember);
    book.SetRank(guildId, member.playerId, rank);
    book.Log(guildId, fmt::format("MemberRank_{}", rank), book.me(), member.playerId);
    return Json::object();
}

/// The master takes an officer's or sub-master's rank back; or a member takes over from a master who has been away
/// long enough.
Json DismissMemberRank(Call& call, const protocol::DismissMemberRank::Body& body) {
    GuildBook book(call);
    const int64_t guildId = body.guildId;
    const GuildMemberRow self = book.RequireMe(guildId);
    const GuildMemberRow member = book.RequireOtherMember(guildId, body.playerId);
    const int rank = body.rank;
    if (member.rank != rank) throw GuildRefusal::Stale();

    if (rank == GuildRank::kMaster) {
        const double daysAway = static_cast<double>((call.now - member.activeAt).count()) / kSecondsPerDay;
        if (daysAway < DaysBeforeTakeOver(self.rank)) throw GuildRefusal::NoRight();
        book.SetRank(guildId, member.playerId, GuildRank::kMember);
        book.SetRank(guildId, book.me(), GuildRank::kMaster);
        book.Log(guildId, "MemberRank_10", member.playerId, book.me());
        return Json::object();
    }
    if (self.rank != GuildRank::kMaster) throw GuildRefusal::NoRight();
    if (rank != GuildRank::kOfficer && rank != GuildRank::kSubMaster) throw GuildRefusal::Stale();
    book.SetRank(guildId, member.playerId, GuildRank::kMember);
    book.Log(guildId, "MemberRank_1", book.me(), member.playerId);
    return Json::object();
}

/// A member leaves, or the master expels one.
Json OutGuild(Call& call, const protocol::OutGuild::Body& body) {
    GuildBook book(call);
    const int64_t guildId = body.guildId;
    const int64_t playerId = body.playerId;
    const GuildMemberRow self = book.RequireMe(guildId);
    if (playerId == book.me()) {
        if (self.rank == GuildRank::kMaster && book.CountMembers(guildId) > 1) {
            throw GuildRefusal::NoRight();
        }
        book.Remove(guildId, playerId, true);
        return Json::object();
    }
    if (self.rank != GuildRank::kMaster) throw GuildRefusal::NoRight();
    book.RequireOtherMember(guildId, playerId);
    book.Remove(guildId, playerId, false);
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::AppointMemberRank, AppointMemberRank>(),
    Serve<protocol::DismissMemberRank, DismissMemberRank>(),
    Serve<protocol::OutGuild, OutGuild>(),
};

}  // namespace

constinit const std::span<const Endpoint> kGuildRankEndpoints = kEndpoints;

}  // namespace server
