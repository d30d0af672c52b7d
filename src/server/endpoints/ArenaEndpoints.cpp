#include "server/endpoints/ArenaFights.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/PlayerNames.h"

namespace server {
namespace {

/// The league that the body names, in its running season.
const League& LeagueOfBody(const Call& call) {
    const League* league = League::Find(TextOf(call.body, "type"));
    if (!league) throw Refusal(Code::NotOpenToPlayer, "The body names no league");
    const int current = league->SeasonAt(call.now).number;
    if (IntegerIn(MemberOf(call.body, "num"), current, current) != current) {
        throw Refusal(Code::SeasonOver, "The season has ended");
    }
    return *league;
}

Json SetPlayerName(Call& call) {
    Arena arena(call);  // the computer players' names come first
    const std::string name = CheckedText(call.body, "userName");
    RequireDiskRoom(call);
    if (!PlayerNames(call.database).Claim(call.account.playerId(), name)) {
        throw Refusal(Code::NicknameTaken, "Another player holds that name");
    }
    GuildBook(call).RenameMe(name);
    return Json::object();
}

Json FindPvpRank(Call& call) {
    const League& league = LeagueOfBody(call);
    Arena arena(call);
    const Json& needRefresh = MemberOf(call.body, "needRefresh");
    return {{"enemyRanks", ArenaFights(call, arena).Offers(league, needRefresh == 1 || needRefresh == true)}};
}

Json StartPvp(Call& call) {
    const League& league = LeagueOfBody(call);
    Arena arena(call);
    return ArenaFights(call, arena).Start(league, CheckedText(call.body, "curEnemyIds"));
}

constexpr Endpoint kEndpoints[] = {
    {"set_player_name.php", Access::LoggedIn, SetPlayerName},
    {"find_pvp_rank_v7.php", Access::LoggedIn, FindPvpRank},
    {"start_pvp.php", Access::LoggedIn, StartPvp},
};

}  // namespace

constinit const std::span<const Endpoint> kArenaEndpoints = kEndpoints;

}  // namespace server
