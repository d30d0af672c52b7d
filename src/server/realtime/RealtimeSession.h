#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "server/Json.h"
#include "server/realtime/ChatRooms.h"

struct SocketIoPacket;

namespace server {

struct Account;
struct Backend;

/// One player's Socket.IO conversation, free of the socket that carries it.
class RealtimeSession {
public:
    static constexpr std::chrono::milliseconds kHeartbeat{25'000};
    static constexpr size_t kMaxMessageBytes = 256 << 10;

    /// Commits what `work` changes, and calls `then` back on the serving thread once that is on the disk, or with
    /// false when it could not be put there (`CommitGroup::Transact`).
    using Transact = std::function<void(const std::function<void()>& work, std::function<void(bool isOnDisk)> then)>;

    /// `close` ends the connection; the session is destroyed with it, maybe later. `network` is the peer's, as
    /// `Admission` counts it. Each event is handled in a transaction of `transact`, and acknowledged once that is on
    /// the disk, so that a socket never keeps the serving thread waiting for the disk.
    RealtimeSession(Backend& backend, std::string network, std::function<void(std::string message)> send,
                    std::function<void()> close, Transact transact);
    ~RealtimeSession();
    RealtimeSession(const RealtimeSession&) = delete;
    RealtimeSession& operator=(const RealtimeSession&) = delete;

    void Open();
    /// Each returns false when the connection must close.
    bool Receive(const std::string& message);
    /// Once every `kHeartbeat`. A peer that missed the last ping, or has no valid token by now, is let go.
    bool Beat();
    /// A message of a room that this session is in. A guild's room stops reaching a player who has left it.
    void Deliver(const std::string& room, const Json& arguments);
    /// Whether a token has been proved, so that the socket serves a player.
    bool IsSignedIn() const { return rosterEntry.has_value(); }

private:
    using Room = ChatRooms::Room;

    bool ReceiveEvent(const SocketIoPacket& packet);
    /// What the event's acknowledgement answers.
    Json Answer(const Json& event);
    Json Handle(const std::string& event, const std::string& argument);
    /// A token counts only with the signature of its account's device over a number that its login has not taken, as
    /// it does for a request, so that a captured "token" opens no other socket.
    bool Authenticate(const std::string& newToken, const std::string& signature, int64_t number);
    void LeaveRoster();
    bool Join(const Account& account, const std::string& room);
    bool Leave(const std::string& room);
    bool IsAllowedIn(const Account& account, const Room& room) const;
    bool RecordStageLog(const Account& account, const std::string& text);
    Json History(const Account& account, const std::string& room);
    bool Speak(const Account& account, const std::string& roomName, const Room& room, const std::string& text);
    void Send(const SocketIoPacket& packet);

    Backend& backend;
    const std::string network;
    std::function<void(std::string)> send;
    std::function<void()> close;
    Transact transact;
    /// Looked up for every event, so that a newer login ends this one's rights at once.
    std::string token;
    /// The number under which the roster knows this socket.
    std::optional<uint64_t> rosterEntry;
    bool isConnected = false;
    bool awaitsPong = false;
};

}  // namespace server
