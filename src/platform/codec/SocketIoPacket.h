#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// One WebSocket text message of Socket.IO 5 over Engine.IO 4. Binary attachments are not supported.
struct SocketIoPacket {
    enum class Type { Open, Close, Ping, Pong, Noop, Connect, Disconnect, Event, Ack, ConnectError };

    Type type = Type::Noop;
    /// JSON text: an object for `Open`, `Connect` and `ConnectError`, an array for `Event` and `Ack`.
    std::string payload;
    /// On an event, asks for an acknowledgement; on an acknowledgement, names the event.
    std::optional<uint64_t> ackId;
    std::string space = "/";

    std::string Encode() const;
    /// None for a malformed or unsupported message. The payload is not parsed.
    static std::optional<SocketIoPacket> Decode(std::string_view message);
};
