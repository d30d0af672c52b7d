#include <fmt/format.h>

#include "platform/codec/Gzip.h"
#include "protocol/SaveApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/storage/AccountKeys.h"
#include "server/storage/Journal.h"
#include "server/storage/SaveDocument.h"
#include "server/storage/Saves.h"

namespace server {
namespace {

/// A signed request can be sent again for as long as its login lasts, so what would undo a player's progress must
/// carry the stamp, which moves on with every reset.
void CheckStamp(const Call& call, const std::optional<std::string>& stamp) {
    if (stamp.value_or("") != ToText(call.account.stamp)) throw Refusal::ExpiredLogin();
}

/// The save is the largest thing that the game sends, and is read before the transaction. It is stored as the body
/// that brought it, which the game has packed already.
void ReadSave(Call& call, const protocol::SavePlayer::Body& body) {
    const std::string& sent = call.request.body;
    call.prepared = SaveDocument::Read(body.saveData, call.options.assemblyName,
                                       call.request.Header("content-encoding") == "gzip" ? sent : Gzip(sent));
}

Json SavePlayer(Call& call, const protocol::SavePlayer::Body& body) {
    using Reply = protocol::SavePlayer;
    CheckStamp(call, body.lastLoginTime);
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
    return {{Reply::kUpdatedLog, newestLogId.has_value()}, {Reply::kLastCreatedId, newestLogId.value_or(0)}};
}

Json ResetGame(Call& call, const protocol::ResetGame::Body& body) {
    CheckStamp(call, body.lastLoginTime);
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
    Serve<protocol::SavePlayer, SavePlayer, ReadSave>(),
    Serve<protocol::ResetGame, ResetGame>(),
};

}  // namespace

constinit const std::span<const Endpoint> kSaveEndpoints = kEndpoints;

}  // namespace server
