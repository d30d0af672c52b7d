/*
 * Lets a logged-in player take a name, leaving the rules and the storage to PlayerNames.
 */
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/PlayerNames.h"

namespace server {
namespace {

Json SetPlayerName(Call& call) {
    const std::string name = CheckedText(call.body, "userName");
    // False means only that somebody else holds the name; a malformed one makes Claim itself
    // throw.
    if (!PlayerNames(call.database).Claim(call.account.playerId(), name)) {
        throw Refusal(ErrorCode::NotAvailable, "Another player holds that name");
    }
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    {"set_player_name.php", Access::LoggedIn, SetPlayerName},
};

}  // namespace

constinit const std::span<const Endpoint> kNameEndpoints = kEndpoints;

}  // namespace server
