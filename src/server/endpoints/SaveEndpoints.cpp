#include <fmt/format.h>

#include "server/endpoints/Endpoints.h"
#include "server/storage/SaveDocument.h"
#include "server/storage/Saves.h"

namespace server {
namespace {

Json SavePlayer(Call& call) {
    if (TextOf(call.body, "lastLoginTime") != ToText(call.account.stamp)) throw Refusal::ExpiredLogin();
    const auto document = SaveDocument::Read(TextOf(call.body, "saveData"), call.options.assemblyName);
    if (!document) throw Refusal(ErrorCode::BadRequest, "The save is not a readable player");
    // An upload that the game gave up on can still arrive, after a newer one has been acknowledged.
    if (document->progress && !Accounts(call.database).Advance(call.account, *document->progress)) {
        throw Refusal(ErrorCode::Overtaken, "A newer save is stored already");
    }

    Saves(call.database, call.account.id).Store(*document, call.now);
    const auto newestLogId = document->NewestLogId();
    return {{"updatedLog", newestLogId.has_value()}, {"lastCreatedId", newestLogId.value_or(0)}};
}

Json ResetGame(Call& call) {
    Saves(call.database, call.account.id).Reset(call.now);
    Accounts(call.database).RenewStamp(call.account, call.now);
    for (const char* table : {"entries", "fights", "player_names"}) {
        call.database.Execute(fmt::format("DELETE FROM {} WHERE player_id = ?", table).c_str(),
                              call.account.playerId());
    }
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    {"save_player_v2.php", Access::LoggedIn, SavePlayer},
    {"reset_game.php", Access::LoggedIn, ResetGame},
};

}  // namespace

constinit const std::span<const Endpoint> kSaveEndpoints = kEndpoints;

}  // namespace server
