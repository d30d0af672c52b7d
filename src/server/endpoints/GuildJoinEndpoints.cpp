/*
 * Lets players search for guilds, ask to join one, and lets a master answer the requests. A
 * request is a row of guild_members with the waiting rank, so requests and memberships share one
 * table and the rank tells them apart. JoinGuildRequest writes such a row, or joins at once;
 * cancelling and refusing delete it, and accepting hands it to GuildBook's Join. Both of the
 * master's answers pass through RequireRequest first.
 */
#include "protocol/GuildApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/GuildComputers.h"

namespace server {
namespace {

// Counted over all guilds together: with five requests waiting, a sixth is refused wherever it
// goes.
constexpr int kRequestsAtOnce = 5;
constexpr int kGuildsPerPage = 10;

/// The name as LIKE's pattern, so that "%" and "_" match only themselves.
std::string LiteralPattern(std::string_view text) {
    // The added percent signs at both ends make the name match anywhere. The name "5%_a" becomes
    // "%5\%\_a%", and an empty name becomes "%%", which matches every name.
    std::string pattern = "%";
    for (const char letter : text) {
        // The backslash needs escaping too, since the query names it as its escape character.
        if (letter == '%' || letter == '_' || letter == '\\') pattern += '\\';
        pattern += letter;
    }
    return pattern + "%";
}

/// A typed name finds the guilds whose names hold it; no name recommends guilds with room, the livelier first.
Json SearchGuild(Call& call, const protocol::SearchGuild::Body& body) {
    using Reply = protocol::SearchGuild;
    GuildBook book(call);
    GuildComputers::Seed(book);
    const std::string name = PlayerText(body.name);
    const int64_t page = body.page;
    // The name is bound twice: as the pattern, and bare to tell whether one was typed. Only
    // without a name must a guild have room. The id breaks ties in active_at, so that guilds do
    // not swap places between pages. One row more than a page is asked for: page 2 reads up to 11
    // rows from offset 20.
    auto row = call.database.Query(
        "SELECT id FROM guilds WHERE name LIKE ? ESCAPE '\\' AND (? != '' OR "
        "(SELECT count(*) FROM guild_members WHERE guild_id = guilds.id AND rank > 0) < member_max) "
        "ORDER BY active_at DESC, id LIMIT ? OFFSET ?",
        LiteralPattern(name), name, kGuildsPerPage + 1, page * kGuildsPerPage);
    Json guilds = Json::array();
    while (row.executeStep()) guilds.push_back(book.GuildRecord(row.getColumn(0).getInt64()));
    const bool isNextPage = std::ssize(guilds) > kGuildsPerPage;
    // The eleventh guild only proves that another page follows, and is the first of that page.
    if (isNextPage) guilds.erase(guilds.end() - 1);
    return {{Reply::kItems, guilds}, {Reply::kIsNextPage, isNextPage}};
}

/// Joins at once a guild that takes everybody, and stores a request with any other.
Json JoinGuildRequest(Call& call, const protocol::JoinGuildRequest::Body& body) {
    using Reply = protocol::JoinGuildRequest;
    GuildBook book(call);
    const int64_t guildId = body.guildId;
    if (!book.Exists(guildId)) throw GuildRefusal::Stale();
    // FindRow also finds a waiting row, so a second request to the same guild is refused here.
    if (FindGuildMembership(call.database, book.me()) || book.FindRow(guildId, book.me())) {
        throw GuildRefusal::Stale();
    }
    book.CheckRejoinWait(book.me());
    // Stands before the autoJoin branch, so it holds for requests as well as for direct joins.
    book.CheckMemberSeat(guildId);
    if (book.GuildRecord(guildId)["autoJoin"] == true) {
        book.Join(guildId, book.me(), book.MyName());
        return {{Reply::kStatus, Reply::kJoined}};
    }
    auto requests = call.database.Query("SELECT count(*) FROM guild_members WHERE player_id = ? AND rank = ?",
                                        book.me(), GuildRank::kWaiting);
    requests.executeStep();
    if (requests.getColumn(0).getInt() >= kRequestsAtOnce) throw GuildRefusal::Full();
    // The other limit is the guild's: how many requests may wait with it, whoever sent them.
    if (book.CountRank(guildId, GuildRank::kWaiting) >= GuildBook::kWaitingSeats) throw GuildRefusal::Full();
    book.Request(guildId, book.me(), book.MyName());
    return {{Reply::kStatus, Reply::kWaiting}};
}

Json JoinGuildRequestCancel(Call& call, const protocol::JoinGuildRequestCancel::Body& body) {
    GuildBook book(call);
    // The rank condition keeps a full member from leaving by this way. No deleted row means that
    // the request is gone or was already accepted.
    if (call.database.Execute("DELETE FROM guild_members WHERE guild_id = ? AND player_id = ? AND rank = ?",
                              body.guildId, book.me(), GuildRank::kWaiting) == 0) {
        throw GuildRefusal::Stale();
    }
    return Json::object();
}

/// The request that the master answers; `GuildStale` when it was withdrawn or answered.
GuildMemberRow RequireRequest(GuildBook& book, const protocol::GuildMemberBody& body) {
    // The caller's right is checked before the row is read, so only a master learns whether a
    // request exists.
    book.RequireMe(body.guildId, GuildRank::kMaster);
    const auto row = book.FindRow(body.guildId, body.playerId);
    if (!row || row->rank != GuildRank::kWaiting) throw GuildRefusal::Stale();
    return *row;
}

Json JoinGuildAccept(Call& call, const protocol::JoinGuildAccept::Body& body) {
    GuildBook book(call);
    const GuildMemberRow request = RequireRequest(book, body);
    // Checked before the membership, so a refusal for lack of seats leaves the request waiting.
    book.CheckMemberSeat(request.guildId);
    if (FindGuildMembership(call.database, request.playerId)) {
        // The player has joined another guild meanwhile: the request goes, although the answer is a refusal.
        call.keptAfterRefusal = [&database = call.database, id = request.id] {
            // Runs after this function has ended, so the id is captured by value and not through
            // the local request.
            database.Execute("DELETE FROM guild_members WHERE id = ?", id);
        };
        throw GuildRefusal::Stale();
    }
    // The name comes from the request: the caller is the master, so MyName would give the wrong
    // player's.
    book.Join(request.guildId, request.playerId, request.name);
    return Json::object();
}

Json JoinGuildRefuse(Call& call, const protocol::JoinGuildRefuse::Body& body) {
    GuildBook book(call);
    // RequireRequest runs while the arguments are evaluated, so its refusal comes before anything
    // is deleted.
    call.database.Execute("DELETE FROM guild_members WHERE id = ?", RequireRequest(book, body).id);
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::SearchGuild, SearchGuild>(),
    Serve<protocol::JoinGuildRequest, JoinGuildRequest>(),
    Serve<protocol::JoinGuildRequestCancel, JoinGuildRequestCancel>(),
    Serve<protocol::JoinGuildAccept, JoinGuildAccept>(),
    Serve<protocol::JoinGuildRefuse, JoinGuildRefuse>(),
};

}  // namespace

// Set at compile time, so code that runs during static initialisation already finds the table
// filled.
constinit const std::span<const Endpoint> kGuildJoinEndpoints = kEndpoints;

}  // namespace server
