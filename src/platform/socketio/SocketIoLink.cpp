/*
 * Bridges the connection's thread and the main thread. Receive runs on the connection's thread,
 * answers the handshake and the pings there, and puts the remaining packets into the inbox. The
 * main thread empties it with TakeAll or waits on it with WaitUntil, and the mutex guards it on
 * both sides. An exception thrown in Receive ends the connection, and its text becomes the payload
 * of the closing packet.
 */
#include "platform/socketio/SocketIoLink.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/codec/JsonText.h"

namespace {

using Type = SocketIoPacket::Type;

constexpr size_t kMaxQueuedPackets = 10'000;

// The server may stay silent for one ping interval plus the timeout: 25000 and 20000 give 45
// seconds. A missing or non-numeric field throws too.
std::chrono::milliseconds HeartbeatLimitOf(const SocketIoPacket& open) {
    const auto handshake = ParseUntrustedJson(open.payload);
    if (!handshake) throw std::runtime_error("unreadable handshake");
    return std::chrono::milliseconds(handshake->at("pingInterval").get<int>()) +
           std::chrono::milliseconds(handshake->at("pingTimeout").get<int>());
}

}  // namespace

SocketIoLink::SocketIoLink(const std::string& address) {
    auto url = Url::Parse(address);
    if (!url) {
        // The failure arrives through the inbox like any other, so the client handles it in its
        // next Poll.
        Queue({Type::Close, "malformed address"});
        return;
    }
    url->path += "?EIO=4&transport=websocket";
    socket.emplace(*url, WebSocketClient::Listener{
                             .onMessage = std::bind_front(&SocketIoLink::Receive, this),
                             .onClosed =
                                 [this](const std::string& reason) {
                                     Queue({Type::Close, reason});
                                 },
                         });
}

void SocketIoLink::Send(const SocketIoPacket& packet) {
    if (socket) socket->Send(packet.Encode());
}

SocketIoLink::Inbox SocketIoLink::TakeAll() {
    if (!hasPackets) return {};
    const std::lock_guard lock(mutex);
    hasPackets = false;
    return std::exchange(inbox, {});
}

bool SocketIoLink::WaitUntil(const std::function<bool(const Inbox&)>& condition, std::chrono::milliseconds limit) {
    // The condition runs under the lock and must not call back into the link. It is tested before
    // any waiting, so a limit of 0 just asks.
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, limit, [&] { return condition(inbox); });
}

void SocketIoLink::Receive(WebSocketClient& connection, const std::string& message) {
    auto packet = SocketIoPacket::Decode(message);
    if (!packet || packet->space != "/") return;

    if (packet->type == Type::Open) {
        heartbeatLimit = HeartbeatLimitOf(*packet);
        // Replies go through the parameter, because the thread may get here before the constructor
        // has finished filling `socket`.
        connection.ExpectWithin(heartbeatLimit);
        connection.Send(SocketIoPacket{Type::Connect}.Encode());
    } else if (packet->type == Type::Ping) {
        connection.ExpectWithin(heartbeatLimit);
        connection.Send(SocketIoPacket{Type::Pong}.Encode());
    } else {
        Queue(std::move(*packet));
    }
}

void SocketIoLink::Queue(SocketIoPacket packet) {
    const std::lock_guard lock(mutex);
    // The closing packet is exempt from the limit, or a full inbox would hide the end of the
    // connection.
    if (packet.type != Type::Close && inbox.size() >= kMaxQueuedPackets) throw std::runtime_error("too many messages");
    inbox.push_back(std::move(packet));
    hasPackets = true;
    arrived.notify_all();
}
