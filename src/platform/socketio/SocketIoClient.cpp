/*
 * Keeps one Socket.IO connection going for the main thread, with a fresh SocketIoLink for each
 * attempt. Poll drives it: it takes the packets that the link has queued and runs the handlers,
 * or, after a loss, counts down the back-off and dials again. The server's Connect packet leads
 * from Connecting to Connected, a packet that ends the connection leads to BackingOff, and Close
 * leads to Closed. A message that wants an answer keeps its handler under an id until the
 * acknowledgement arrives or the link is dropped.
 */
#include "platform/socketio/SocketIoClient.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/codec/JsonText.h"
#include "platform/socketio/SocketIoLink.h"

using Json = nlohmann::ordered_json;
using Type = SocketIoPacket::Type;

namespace {

constexpr double kFirstBackOffSeconds = 1;
constexpr double kLongestBackOffSeconds = 5;

// Close comes from the link itself, the other two from the server; all three lead to the same
// back-off.
bool EndsConnection(const SocketIoPacket& packet) {
    return packet.type == Type::Close || packet.type == Type::Disconnect || packet.type == Type::ConnectError;
}

/// A server must not be able to pose as the client's own events.
bool IsReserved(const std::string& event) {
    return event == "connect" || event == "connecting" || event == "disconnect";
}

std::optional<Json> ArgumentsOf(const SocketIoPacket& packet) {
    auto arguments = ParseUntrustedJson(packet.payload);
    if (!arguments || !arguments->is_array()) return std::nullopt;
    return arguments;
}

}  // namespace

SocketIoClient::SocketIoClient() = default;
SocketIoClient::~SocketIoClient() = default;

void SocketIoClient::Open(std::string address) {
    Close();
    url = std::move(address);
    attemptCount = 0;
    Dial();
}

void SocketIoClient::Close() {
    if (state == State::Closed) return;
    if (isConnected()) link->Send({Type::Disconnect});
    DropLink();
    // Set before the event is raised, so that a handler may call Close again without effect, or
    // Open without having its new state overwritten.
    state = State::Closed;
    Raise("disconnect", Json::array({"closed by the client"}));
}

void SocketIoClient::Reconnect() {
    if (url.empty()) return;
    DropLink();
    Dial();
    // Raised after dialing, so that a handler that calls Close ends the new attempt too. The count
    // goes back to 0 only on a successful connection or in Open.
    Raise("connecting", Json::array({++attemptCount}));
}

void SocketIoClient::On(const std::string& event, Handler handler) {
    handlers[event] = std::move(handler);
}

void SocketIoClient::Off(const std::string& event) {
    handlers.erase(event);
}

void SocketIoClient::OffAll() {
    handlers.clear();
}

void SocketIoClient::Emit(const std::string& event, const Json& argument, Handler onAck) {
    // The wrapping keeps an array as one argument: [1,2] is sent as ["event",[1,2]], while
    // EmitList would send ["event",1,2].
    EmitList(event, Json::array({argument}), std::move(onAck));
}

void SocketIoClient::EmitList(const std::string& event, const Json& arguments, Handler onAck) {
    if (!isConnected()) return;
    Json message = Json::array({event});
    message.insert(message.end(), arguments.begin(), arguments.end());
    SocketIoPacket packet{Type::Event, ToCompactJson(message)};
    if (onAck) {
        // The ids go on counting across connections, so an id is not used again after a
        // reconnection.
        packet.ackId = nextAckId++;
        awaitedAcks[*packet.ackId] = std::move(onAck);
    }
    link->Send(packet);
}

void SocketIoClient::Poll(double elapsedSeconds) {
    if (state == State::BackingOff) {
        backOffSeconds -= elapsedSeconds;
        if (backOffSeconds <= 0) Reconnect();
        return;
    }
    if (!link) return;

    // Only what had arrived before the handlers ran, so the frame that gets an answer does not depend on its speed.
    const std::weak_ptr<SocketIoLink> source = link;
    for (const SocketIoPacket& packet : link->TakeAll()) {
        // A handler may close or replace the link. The rest of the batch then belongs to a dead
        // connection and is skipped.
        if (!source.expired()) Receive(packet);
    }
}

bool SocketIoClient::isBusy() const {
    return !WaitForAnswers({});
}

bool SocketIoClient::Settle(std::chrono::milliseconds limit) {
    return WaitForAnswers(limit);
}

bool SocketIoClient::WaitForAnswers(std::chrono::milliseconds limit) const {
    // Backing off counts as idle, because nothing is on its way from the network then.
    if (state != State::Connecting && awaitedAcks.empty()) return true;
    const auto isAnswer = [this](const SocketIoPacket& packet) {
        return packet.type == Type::Connect || (packet.type == Type::Ack && awaitedAcks.contains(*packet.ackId));
    };
    // Acknowledgements are sent only when connected, so while connecting the one awaited answer is
    // the Connect packet. The count covers packets that have arrived but not been polled: with two
    // acknowledgements awaited, both must be in the inbox.
    const ptrdiff_t awaitedCount = state == State::Connecting ? 1 : std::ssize(awaitedAcks);
    return link->WaitUntil(
        [&](const SocketIoLink::Inbox& inbox) {
            // A packet that ends the connection also ends the wait, since no answer can follow it.
            return std::ranges::any_of(inbox, EndsConnection) || std::ranges::count_if(inbox, isAnswer) >= awaitedCount;
        },
        limit);
}

void SocketIoClient::Dial() {
    link = std::make_shared<SocketIoLink>(url);
    state = State::Connecting;
}

void SocketIoClient::DropLink() {
    link.reset();
    // The awaited handlers are discarded without being called.
    awaitedAcks.clear();
}

void SocketIoClient::Receive(const SocketIoPacket& packet) {
    if (EndsConnection(packet)) {
        LoseConnection(packet.payload.empty() ? "closed by the server" : packet.payload);
    } else if (packet.type == Type::Connect && state == State::Connecting) {
        state = State::Connected;
        attemptCount = 0;
        Raise("connect", Json::array());
    } else if (packet.type == Type::Event) {
        ReceiveEvent(packet);
    } else if (packet.type == Type::Ack) {
        ReceiveAck(packet);
    }
}

void SocketIoClient::ReceiveEvent(const SocketIoPacket& packet) {
    auto arguments = ArgumentsOf(packet);
    if (!arguments || arguments->empty() || !arguments->front().is_string()) {
        return Raise("error", Json::array({"unreadable event"}));
    }
    const std::string event = arguments->front();
    // The name has been copied out by now; what remains is what handlers receive.
    arguments->erase(0);
    if (!IsReserved(event)) Raise(event, *arguments);
}

void SocketIoClient::ReceiveAck(const SocketIoPacket& packet) {
    // Taken out before it runs, so a repeated acknowledgement finds nothing, and the handler may
    // emit or close without touching an entry in use.
    const auto awaited = awaitedAcks.extract(*packet.ackId);
    if (!awaited) return;
    const auto arguments = ArgumentsOf(packet);
    if (!arguments) return Raise("error", Json::array({"unreadable acknowledgement"}));
    Log::Contain([&] { awaited.mapped()(*arguments); });
}

void SocketIoClient::LoseConnection(const std::string& reason) {
    // Read before the state changes: a lost connection raises "disconnect", a failed attempt only
    // "error".
    const bool wasConnected = isConnected();
    DropLink();
    state = State::BackingOff;
    // Failures in a row wait 1, 2, 4 and then 5 seconds, where the doubling alone would give 8.
    backOffSeconds = std::min(kFirstBackOffSeconds * std::exp2(attemptCount), kLongestBackOffSeconds);
    Raise(wasConnected ? "disconnect" : "error", Json::array({reason}));
}

void SocketIoClient::Raise(const std::string& event, const Json& arguments) {
    const auto entry = handlers.find(event);
    if (entry == handlers.end()) return;
    // A copy, because a handler may remove itself.
    const Handler handler = entry->second;
    Log::Contain([&] { handler(arguments); });
}
