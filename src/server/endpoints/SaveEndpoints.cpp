#include <fmt/format.h>

#include "platform/codec/Gzip.h"
#include "server/endpoints/Endpoints.h"
#include "server/storage/AccountKeys.h"
#include "server/storage/Journal.h"
#include "server/storage/SaveDocument.h"
#include "server/storage/Saves.h"

namespace server {
namespace {

/// A signed request can be sent again for as long as its login lasts, so what would undo a player's progress must
/// carry the stamp, which moves on with every reset.
void CheckStamp(const Call& call) {
    if (TextOf(call.body, "lastLoginTime") != ToText(call.account.stamp)) throw Refusal::ExpiredLogin();
}

/// The save is the largest thing that the game sends, and is read before the transaction. It is stored as the body
/// that brought it, which the game has packed already.
void ReadSave(Call& call) {
    const std::string& body = call.request.body;
    call.prepared = SaveDocument::Read(TextOf(call.body, SaveDocument::kSaveMember), call.options.assemblyName,
                                       call.request.Header("content-encoding") == "gzip" ? body : Gzip(body));
}

Json SavePlayer(Call& call) {
    CheckStamp(call);
    auto& document = std::any_cast<std::optional<SaveDocument>&>(call.prepared);
    if (!document || !document->progress) throw Refusal(Code::BadRequest, "The save is not a readable player");
    // An upload that the game gave up on can still arrive, or be sent again, after a newer one has been acknowledged.
    if (!Journal::AreKeepable(document->logs) || !Journal::AreKeepable(document->stageLogs)) {
        throw Refusal::TooLarge();
    }
    if (!Accounts(call.database).Advance(call.account, *document->progress)) {
        throw Refusal(Code::Overtaken, "A newer save is stored already");
    }

    const auto newestLogId = document->NewestLogId();
    // The logs are acknowledged all the same, or the game would send them again with every save.
    if (call.options.IsShortOfDisk()) document->logs = document->stageLogs = Json::array();
    Saves(call.database, call.account.id).Store(*document, call.now);
    return {{"updatedLog", newestLogId.has_value()}, {"lastCreatedId", newestLogId.value_or(0)}};
}

Json ResetGame(Call& call) {
    CheckStamp(call);
    Saves(call.database, call.account.id).Reset(call.now);
    Accounts(call.database).RenewStamp(call.account, call.now);
    for (const char* table : {"entries", "fights", "player_names"}) {
        call.database.Execute(fmt::format("DELETE FROM {} WHERE player_id = ?", table).c_str(),
                              call.account.playerId());
    }
    AccountKeys(call.database).RevokeAll(call.account.id);
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    {"save_player_v2.php", Access::LoggedIn, SavePlayer, ReadSave},
    {"reset_game.php", Access::LoggedIn, ResetGame},
};

}  // namespace

constinit const std::span<const Endpoint> kSaveEndpoints = kEndpoints;

}  // namespace server
