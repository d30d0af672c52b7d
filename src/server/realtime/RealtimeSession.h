#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>

struct SocketIoPacket;

namespace server {

struct Account;
struct Backend;

/// One player's Socket.IO conversation, free of the socket that carries it.
class RealtimeSession {
public:
    static constexpr std::chrono::milliseconds kHeartbeat{25'000};
    static constexpr size_t kMaxMessageBytes = 256 << 10;

    /// `close` ends the connection; the session is destroyed with it, maybe later.
    RealtimeSession(Backend& backend, std::function<void(std::string message)> send, std::function<void()> close);
    ~RealtimeSession();
    RealtimeSession(const RealtimeSession&) = delete;
    RealtimeSession& operator=(const RealtimeSession&) = delete;

    void Open();
    /// Each returns false when the connection must close.
    bool Receive(const std::string& message);
    /// Once every `kHeartbeat`. A peer that missed the last ping, or has no valid token by now, is let go.
    bool Beat();

private:
    bool ReceiveEvent(const SocketIoPacket& packet);
    bool Handle(const std::string& event, const std::string& argument);
    /// A token counts only with the signature of its account's device, as it does for a request.
    bool Authenticate(const std::string& newToken, const std::string& signature);
    void LeaveRoster();
    bool Join(const std::string& room);
    bool Leave(const std::string& room);
    bool RecordStageLog(const Account& account, const std::string& text);
    void Send(const SocketIoPacket& packet);

    Backend& backend;
    std::function<void(std::string)> send;
    std::function<void()> close;
    /// Looked up for every event, so that a newer login ends this one's rights at once.
    std::string token;
    std::set<std::string> rooms;
    /// The account and number under which the roster knows this socket.
    std::optional<std::pair<int64_t, uint64_t>> rosterEntry;
    bool isConnected = false;
    bool awaitsPong = false;
};

}  // namespace server
