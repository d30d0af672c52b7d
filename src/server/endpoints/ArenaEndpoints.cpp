/*
 * Connects the arena's three requests to the classes that do the work. Each handler makes an
 * Arena, which brings the seasons up to date, before it reads or changes names or fights.
 */
#include "protocol/ArenaApi.h"
#include "server/endpoints/ArenaFights.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/PlayerNames.h"

namespace server {
namespace {

/// The league that the body names, in its running season.
const League& LeagueOfBody(const Call& call, const protocol::LeagueSeason& body) {
    // An unknown league and a season other than the running one are refused with different codes.
    // Callers run this before making the Arena, so a refused body triggers no settling.
    const League* league = League::Find(body.type);
    if (!league) throw Refusal(Code::NotOpenToPlayer, "The body names no league");
    if (body.num != league->SeasonAt(call.now).number) throw Refusal(Code::SeasonOver, "The season has ended");
    return *league;
}

Json SetPlayerName(Call& call, const protocol::SetPlayerName::Body& body) {
    Arena arena(call);  // the computer players' names come first
    RequireDiskRoom(call);
    // Claim must succeed before RenameMe, or the guild book would show a name that another player
    // holds.
    if (!PlayerNames(call.database).Claim(call.account.playerId(), body.userName)) {
        throw Refusal(Code::NicknameTaken, "Another player holds that name");
    }
    GuildBook(call).RenameMe(body.userName);
    return Json::object();
}

Json FindPvpRank(Call& call, const protocol::FindPvpRank::Body& body) {
    const League& league = LeagueOfBody(call, body);
    Arena arena(call);
    // Only the value 1 asks for new opponents; with any other the stored offers may come back.
    return {{protocol::FindPvpRank::kEnemyRanks, ArenaFights(call, arena).Offers(league, body.needRefresh == 1)}};
}

Json StartPvp(Call& call, const protocol::StartPvp::Body& body) {
    const League& league = LeagueOfBody(call, body);
    Arena arena(call);
    return ArenaFights(call, arena).Start(league, body.curEnemyIds);
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::SetPlayerName, SetPlayerName>(),
    Serve<protocol::FindPvpRank, FindPvpRank>(),
    Serve<protocol::StartPvp, StartPvp>(),
};

}  // namespace

constinit const std::span<const Endpoint> kArenaEndpoints = kEndpoints;

}  // namespace server
