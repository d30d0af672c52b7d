#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"

namespace server {
namespace {

constexpr int kOfficersAtMost = 5;
constexpr double kSecondsPerDay = 86400;

int64_t PlayerIdOf(const Call& call) {
    return CheckedInteger(call.body, "playerId", 1, INT32_MAX);
}

/// How long the master must have been away before a member of this rank may take over.
int DaysBeforeTakeOver(int rank) {
    return rank >= GuildRank::kSubMaster ? 3 : rank >= GuildRank::kOfficer ? 4 : 5;
}

/// The master hands a rank to a member; handing over the mastership makes the old master a member.
Json AppointMemberRank(Call& call) {
    GuildBook book(call);
    const int64_t guildId = GuildBook::GuildIdOf(call);
    book.RequireMe(guildId, GuildRank::kMaster);
    const GuildMemberRow member = book.RequireOtherMember(guildId, PlayerIdOf(call));
    const int rank = static_cast<int>(CheckedInteger(call.body, "rank", GuildRank::kOfficer, GuildRank::kMaster));
    if (rank != GuildRank::kOfficer && rank != GuildRank::kSubMaster && rank != GuildRank::kMaster) {
        throw Refusal(ErrorCode::BadRequest, "There is no such rank");
    }
    if (member.rank == rank) throw GuildRefusal::Stale();
    if ((rank == GuildRank::kSubMaster && book.CountRank(guildId, rank) > 0) ||
        (rank == GuildRank::kOfficer && book.CountRank(guildId, rank) >= kOfficersAtMost)) {
        throw GuildRefusal::Full();
    }
    if (rank == GuildRank::kMaster) book.SetRank(guildId, book.me(), GuildRank::kMember);
    book.SetRank(guildId, member.playerId, rank);
    book.Log(guildId, fmt::format("MemberRank_{}", rank), book.me(), member.playerId);
    return Json::object();
}

/// The master takes an officer's or sub-master's rank back; or a member takes over from a master who has been away
/// long enough.
Json DismissMemberRank(Call& call) {
    GuildBook book(call);
    const int64_t guildId = GuildBook::GuildIdOf(call);
    const GuildMemberRow self = book.RequireMe(guildId);
    const GuildMemberRow member = book.RequireOtherMember(guildId, PlayerIdOf(call));
    const int rank = static_cast<int>(CheckedInteger(call.body, "rank", GuildRank::kMember, GuildRank::kMaster));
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
Json OutGuild(Call& call) {
    GuildBook book(call);
    const int64_t guildId = GuildBook::GuildIdOf(call);
    const int64_t playerId = PlayerIdOf(call);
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
    {"guild/appoint_member_rank.php", Access::LoggedIn, AppointMemberRank},
    {"guild/dismiss_member_rank.php", Access::LoggedIn, DismissMemberRank},
    {"guild/out_guild.php", Access::LoggedIn, OutGuild},
};

}  // namespace

constinit const std::span<const Endpoint> kGuildRankEndpoints = kEndpoints;

}  // namespace server
