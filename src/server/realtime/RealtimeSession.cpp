/*
 * Carries one Socket.IO conversation from its opening packet to its end. Receive answers the
 * protocol's own packets and passes events to ReceiveEvent, which runs Answer in a transaction and
 * acknowledges once that is on the disk. Answer either proves a token or hands the event to
 * Handle, which does nothing without an account for the current token. Token, rooms and roster
 * entry belong together: a new attempt to authenticate clears all three before it checks anything.
 */
#include "server/realtime/RealtimeSession.h"

#include "platform/codec/Digest.h"
#include "platform/codec/JsonText.h"
#include "platform/codec/SocketIoPacket.h"
#include "server/Backend.h"
#include "server/storage/Accounts.h"
#include "server/storage/Journal.h"
#include "server/storage/RequestNumbers.h"

namespace server {

using Type = SocketIoPacket::Type;

RealtimeSession::RealtimeSession(Backend& backend, std::string network, std::function<void(std::string)> send,
                                 std::function<void()> close, Transact transact)
    : backend(backend),
      network(std::move(network)),
      send(std::move(send)),
      close(std::move(close)),
      transact(std::move(transact)) {}

// The roster holds this session's close function and the rooms hold its address, so both have to
// let go of it here.
RealtimeSession::~RealtimeSession() {
    LeaveRoster();
    backend.rooms.LeaveAll(*this);
}

// Can be called repeatedly. If the roster closed this socket to make room, the number is already
// gone there and Remove finds nothing.
void RealtimeSession::LeaveRoster() {
    if (rosterEntry) backend.sockets.Remove(*rosterEntry);
    rosterEntry.reset();
}

// The empty list of upgrades offers the client no other transport. Both heartbeat times are in
// milliseconds, 25000 each.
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
        // Only the namespace is refused; the connection stays open for packets to "/".
        Send({.type = Type::ConnectError, .payload = R"({"message":"Invalid namespace"})", .space = packet->space});
        return true;
    }
    switch (packet->type) {
        case Type::Connect:
            isConnected = true;
            Send({Type::Connect, ToCompactJson({{"sid", RandomToken()}})});
            return true;
        case Type::Pong: awaitsPong = false; return true;
        // An event before the Connect packet ends the connection, as does a malformed one. An
        // event that is merely refused is acknowledged with false instead.
        case Type::Event: return isConnected && ReceiveEvent(*packet);
        default: return false;
    }
}

bool RealtimeSession::Beat() {
    // A ping has to be answered before the next beat: a peer that stays silent gets one ping and
    // is let go at the beat after it. The token is looked up again, so a newer login ends this
    // socket within a beat.
    if (awaitsPong || !Accounts(backend.database).FindByToken(token)) return false;
    awaitsPong = true;
    Send({Type::Ping});
    return true;
}

bool RealtimeSession::ReceiveEvent(const SocketIoPacket& packet) {
    const Json event = ParseUntrustedJson(packet.payload).value_or(Json());
    if (!event.is_array() || event.empty() || !event[0].is_string()) return false;
    // Every event is answered through the disk, so that the answers leave in the order of the events.
    auto answer = std::make_shared<Json>(false);
    // The work captures locals by reference, so transact has to run it before returning. The
    // callback may come later and therefore shares ownership of the answer and copies the ackId;
    // it also uses the session, which must still exist by then.
    transact([&] { *answer = Answer(event); },
             [this, answer, ackId = packet.ackId](bool isOnDisk) {
                 // What the event did in memory, such as a token taken, ends with the connection.
                 if (!isOnDisk) return close();
                 // A client that asked for no acknowledgement sent no ackId and gets none.
                 if (ackId) Send({Type::Ack, ToCompactJson(Json::array({*answer})), ackId});
             });
    return true;
}

Json RealtimeSession::Answer(const Json& event) {
    if (event[0] == "token") {
        // The full form is ["token", token, signature, number]. An incomplete one still goes to
        // Authenticate, so that it ends the former sign-in as any other failed attempt does.
        const bool isSigned =
            event.size() > 3 && event[1].is_string() && event[2].is_string() && event[3].is_number_integer();
        return Authenticate(isSigned ? event[1] : "", isSigned ? event[2] : "", isSigned ? event[3].get<int64_t>() : 0);
    }
    if (event.size() > 1 && event[1].is_string()) return Handle(event[0], event[1]);
    return false;
}

bool RealtimeSession::Authenticate(const std::string& newToken, const std::string& signature, int64_t number) {
    token.clear();
    backend.rooms.LeaveAll(*this);
    LeaveRoster();
    const auto account = Accounts(backend.database).FindByToken(newToken);
    const auto signer =
        backend.options.cipher.SignerOf(signature, Cipher::RequestText("token", number, newToken), newToken);
    if (!account || !signer || !account->BelongsTo(*signer)) return false;
    // Comes last because it uses the number up: an attempt with an unknown token or a signature
    // that does not fit takes none.
    if (!RequestNumbers(backend.database).Take(account->id, number)) return false;

    token = newToken;
    rosterEntry = backend.sockets.Admit(account->id, network, close);
    return true;
}

Json RealtimeSession::Handle(const std::string& event, const std::string& argument) {
    const auto account = Accounts(backend.database).FindByToken(token);
    if (!account) return false;

    if (event == "join") return Join(*account, argument);
    if (event == "leave") return Leave(argument);
    if (event == "StageLog") return RecordStageLog(*account, argument);
    if (event == "history") return History(*account, argument);
    // Any other event name is read as a room's name, and the argument is then what the player says
    // there.
    if (const auto room = ChatRooms::Parse(event)) return Speak(*account, event, *room, argument);
    return false;
}

bool RealtimeSession::Join(const Account& account, const std::string& room) {
    const auto parsed = ChatRooms::Parse(room);
    if (!parsed || !IsAllowedIn(account, *parsed)) return false;
    backend.rooms.Enter(room, *this);
    return true;
}

/// Succeeds for a room that was never joined too: after a refusal the game would reconnect.
bool RealtimeSession::Leave(const std::string& room) {
    backend.rooms.Leave(room, *this);
    return true;
}

bool RealtimeSession::RecordStageLog(const Account& account, const std::string& text) {
    const auto entry = ParseUntrustedJson(text);
    // The journal works on arrays, so the single entry is wrapped in one both for the check and
    // for the record.
    if (!entry || !Journal::IsEntry(*entry) || !Journal::AreKeepable(Json::array({*entry}))) return false;
    if (backend.options.IsShortOfDisk()) return false;
    Journal(backend.database, account.id).Record(Journal::Kind::Stage, Json::array({*entry}));
    return true;
}

void RealtimeSession::Deliver(const std::string& room, const Json& arguments) {
    const auto account = Accounts(backend.database).FindByToken(token);
    const auto parsed = ChatRooms::Parse(room);
    if (!account || !parsed || !IsAllowedIn(*account, *parsed)) {
        backend.rooms.Leave(room, *this);
        return;
    }
    Json event = Json::array({room});
    // The event's name comes first, then the arguments. For "Chat@G7" Broadcast passes the room
    // and the message, so the packet holds ["Chat@G7", "Chat@G7", message].
    for (const Json& argument : arguments) event.push_back(argument);
    Send({Type::Event, ToCompactJson(event)});
}

void RealtimeSession::Send(const SocketIoPacket& packet) {
    send(packet.Encode());
}

}  // namespace server
