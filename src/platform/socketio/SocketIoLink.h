#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/SocketIoPacket.h"
#include "platform/socketio/WebSocketClient.h"

/// One attempt of a `SocketIoClient`. It does the handshake and answers the heartbeat on the connection's thread,
/// so a sleeping game stays connected, and queues the other packets for the main thread. However the connection
/// ends, the last packet is a `Close` with the reason as its payload.
class SocketIoLink {
public:
    using Inbox = std::vector<SocketIoPacket>;

    explicit SocketIoLink(const std::string& address);

    void Send(const SocketIoPacket& packet);
    /// Costs one atomic load when nothing has arrived.
    Inbox TakeAll();
    /// Whether the packets not yet taken meet the condition within `limit`.
    bool WaitUntil(const std::function<bool(const Inbox&)>& condition, std::chrono::milliseconds limit);

private:
    void Receive(WebSocketClient& connection, const std::string& message);
    void Queue(SocketIoPacket packet);

    std::mutex mutex;
    std::condition_variable arrived;
    Inbox inbox;
    std::atomic<bool> hasPackets = false;
    std::chrono::milliseconds heartbeatLimit{0};
    /// Last, so that its thread ends before the members that it uses.
    std::optional<WebSocketClient> socket;
};
