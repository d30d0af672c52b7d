/*
 * Answers the game's three kingdom calls: a season's map, its present state and the ranking of
 * guilds. Each handler first requires that the caller belongs to a guild and then works out which
 * season is meant. The map and state calls build a `KingdomWorld` for that season and prepare it
 * before they read from it, while the ranking reads its standings straight from the database. The
 * table at the end ties each handler to its protocol type.
 */
#include "protocol/KingdomApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/GuildComputers.h"
#include "server/endpoints/KingdomSeasons.h"
#include "server/endpoints/KingdomWorld.h"

namespace server {
namespace {

constexpr int kRankedGuilds = 50;

/// 0 is the season under way; a later one does not exist yet.
template <class Body>
int RequestedSeason(const Call& call, const Body& body) {
    const int current = KingdomWorld::CurrentSeason(call.now);
    // With season 5 under way, 0 and 5 both mean season 5, 3 means season 3, and 6 is out of
    // range.
    const auto season = static_cast<int>(CheckedWithin(protocol::NameOf(body, body.season), body.season, 0, current));
    return season == 0 ? current : season;
}

Json SeasonRecord(const Call& call, int number) {
    const Season season = KingdomWorld::SeasonOf(call.now, number);
    return call.Record("RankInfo", {{"type", "Kingdom"},
                                    {"num", season.number},
                                    {"heroMax", League::Find("Kingdom")->heroMax},
                                    {"startTime", ToText(season.start)},
                                    {"endTime", ToText(season.end)}});
}

Json GetMap(Call& call, const protocol::GetMap::Body& body) {
    using Reply = protocol::GetMap;
    GuildBook book(call);
    KingdomWorld::RequireMembership(book);
    const int season = RequestedSeason(call, body);
    KingdomWorld world(call, book, season);
    world.Prepare();
    return {{Reply::kRankInfo, SeasonRecord(call, season)}, {Reply::kMap, world.map()}, {Reply::kHigh, world.high()}};
}

Json GetDatas(Call& call, const protocol::GetDatas::Body& body) {
    using Reply = protocol::GetDatas;
    GuildBook book(call);
    const GuildMembership membership = KingdomWorld::RequireMembership(book);
    // The guild's computer members are settled before the caller's own record is required, and
    // `book.me()` is used only after that.
    GuildComputers::Settle(book, membership.guildId);
    book.RequireMe(membership.guildId);
    const int season = RequestedSeason(call, body);
    KingdomWorld world(call, book, season);
    world.Prepare();
    // An ended season stands as it ended; only the running one goes on.
    if (season == KingdomWorld::CurrentSeason(call.now)) world.Settle();
    // Comes after the world has settled and before the units are listed, so that the reply is read
    // with the caller's unit in place.
    world.RequireUnit(membership.guildId, book.me());
    return {{Reply::kResources, world.Resources()},
            {Reply::kStructures, world.Structures()},
            {Reply::kUsers, world.VisibleUnits(membership.guildId, book.me())},
            {Reply::kGuild, book.GuildRecord(membership.guildId)},
            {Reply::kLogs, world.Logs(membership.guildId)}};
}

Json GetKingdomRankList(Call& call, const protocol::GetKingdomRankList::Body& body) {
    using Reply = protocol::GetKingdomRankList;
    GuildBook book(call);
    const GuildMembership membership = KingdomWorld::RequireMembership(book);
    // The body's guild is only the game's idea of it; the membership says which guild is the caller's.
    const int season = RequestedSeason(call, body);
    const int current = KingdomWorld::CurrentSeason(call.now);
    // An ended season answers from its final standing, kept when it ended.
    if (season < current) KingdomSeasons(call).SettleBefore(current);
    // The running season ranks guilds by the artifact they hold now, with ties going to the lower
    // id; an ended one follows its stored ranks.
    auto row = season < current
                   ? call.database.Query(
                         "SELECT guild_id, artifact FROM kingdom_results WHERE season = ? ORDER BY rank", season)
                   : call.database.Query("SELECT id, artifact FROM guilds ORDER BY artifact DESC, id");
    Json guilds = Json::array();
    // Stays 0 when the caller's guild is not in the standing, as when it did not take part in an
    // ended season.
    int myGuildRank = 0;
    int position = 0;
    while (row.executeStep()) {
        const int64_t guildId = row.getColumn(0).getInt64();
        ++position;
        if (guildId == membership.guildId) myGuildRank = position;
        // Goes on instead of stopping, so that a guild in place 73 still learns its rank though
        // only the first 50 are listed. A guild that is gone keeps its place in the count, so the
        // list can be shorter than 50 while the ranks stay true.
        if (position > kRankedGuilds) continue;
        // A guild that has gone since has no record to show.
        if (!call.database.Query("SELECT 1 FROM guilds WHERE id = ?", guildId).executeStep()) continue;
        Json guild = book.GuildRecord(guildId);
        // Replaces the guild's present amount with the ranked one, which for an ended season is
        // the amount it ended with.
        guild["artifact"] = row.getColumn(1).getDouble();
        guilds.push_back(std::move(guild));
    }
    return {{Reply::kGuilds, guilds}, {Reply::kMyGuildRank, myGuildRank}};
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::GetMap, GetMap>(),
    Serve<protocol::GetDatas, GetDatas>(),
    Serve<protocol::GetKingdomRankList, GetKingdomRankList>(),
};

}  // namespace

// `constinit` has the span set at compile time, so other files' initialisers can already read it.
constinit const std::span<const Endpoint> kKingdomEndpoints = kEndpoints;

}  // namespace server
