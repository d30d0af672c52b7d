#include "server/realtime/RealtimeSession.h"

#include <fmt/format.h>

#include "platform/codec/Digest.h"
#include "platform/codec/JsonText.h"
#include "platform/codec/SocketIoPacket.h"
#include "server/Backend.h"
#include "server/storage/Accounts.h"
#include "server/storage/Journal.h"

namespace server {

using Type = SocketIoPacket::Type;

RealtimeSession::RealtimeSession(Backend& backend, std::function<void(std::string)> send, std::function<void()> close)
    : backend(backend), send(std::move(send)), close(std::move(close)) {}

RealtimeSession::~RealtimeSession() {
    LeaveRoster();
}

void RealtimeSession::LeaveRoster() {
    if (rosterEntry) backend.sockets.Remove(rosterEntry->first, rosterEntry->second);
    rosterEntry.reset();
}

void RealtimeSession::Open() {
    Send({Type::Open, ToCompactJson({{"sid", RandomToken()},
                                     {"upgrades", Json::array()},
                                     {"pingInterval", kHeartbeat.count()},
                                     {"pingTimeout", kHeartbeat.count()},
                                     {"maxPayload", kMaxMessageBytes}})});
}

bool RealtimeSession::Receive(const std::string& message) {
    const auto packet = SocketIoPacket::Decode(message);
    if (!packet) return false;
    if (packet->space != "/") {
        Send({.type = Type::ConnectError, .payload = R"({"message":"Invalid namespace"})", .space = packet->space});
        return true;
    }
    switch (packet->type) {
        case Type::Connect:
            isConnected = true;
            Send({Type::Connect, ToCompactJson({{"sid", RandomToken()}})});
            return true;
        case Type::Pong: awaitsPong = false; return true;
        case Type::Event: return isConnected && ReceiveEvent(*packet);
        default: return false;
    }
}

bool RealtimeSession::Beat() {
    if (awaitsPong || !Accounts(backend.database).FindByToken(token)) return false;
    awaitsPong = true;
    Send({Type::Ping});
    return true;
}

bool RealtimeSession::ReceiveEvent(const SocketIoPacket& packet) {
    const Json event = ParseUntrustedJson(packet.payload).value_or(Json());
    if (!event.is_array() || event.empty() || !event[0].is_string()) return false;

    bool isAccepted = false;
    if (event[0] == "token") {
        const bool isSigned = event.size() > 2 && event[1].is_string() && event[2].is_string();
        isAccepted = Authenticate(isSigned ? event[1] : "", isSigned ? event[2] : "");
    } else if (event.size() > 1 && event[1].is_string()) {
        backend.database.Transact([&] { isAccepted = Handle(event[0], event[1]); });
    }
    if (packet.ackId) Send({Type::Ack, ToCompactJson(Json::array({isAccepted})), packet.ackId});
    return true;
}

bool RealtimeSession::Authenticate(const std::string& newToken, const std::string& signature) {
    token.clear();
    rooms.clear();
    LeaveRoster();
    const auto account = Accounts(backend.database).FindByToken(newToken);
    const auto signer = backend.options.cipher.SignerOf(signature, Cipher::RequestText("token", newToken), newToken);
    if (!account || !signer || !account->BelongsTo(*signer)) return false;

    token = newToken;
    rosterEntry = {account->id, backend.sockets.Admit(account->id, close)};
    return true;
}

bool RealtimeSession::Handle(const std::string& event, const std::string& argument) {
    const auto account = Accounts(backend.database).FindByToken(token);
    if (!account) return false;

    if (event == "join") return Join(argument);
    if (event == "leave") return Leave(argument);
    if (event == "StageLog") return RecordStageLog(*account, argument);
    return false;
}

/// The other rooms are guilds', and this server has no guild that a player could belong to.
bool RealtimeSession::Join(const std::string& room) {
    if (room != fmt::format("Cmd@{}", kServerName)) return false;
    rooms.insert(room);
    return true;
}

/// Succeeds for a room that was never joined too: after a refusal the game would reconnect.
bool RealtimeSession::Leave(const std::string& room) {
    rooms.erase(room);
    return true;
}

bool RealtimeSession::RecordStageLog(const Account& account, const std::string& text) {
    const auto entry = ParseUntrustedJson(text);
    if (!entry || !Journal::IsEntry(*entry) || !Journal::AreKeepable(Json::array({*entry}))) return false;
    if (backend.options.IsShortOfDisk()) return false;
    Journal(backend.database, account.id).Record(Journal::Kind::Stage, Json::array({*entry}));
    return true;
}

void RealtimeSession::Send(const SocketIoPacket& packet) {
    send(packet.Encode());
}

}  // namespace server
