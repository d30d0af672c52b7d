#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

class SocketIoLink;
struct SocketIoPacket;

/// A Socket.IO connection to the default namespace, over WebSocket only, that reconnects by itself with back-off.
/// Handlers run on the main thread. Besides the server's events there are four of the client's own:
/// "connect", "connecting" (a reconnection attempt, with its number), "disconnect" and "error" (each with a reason).
class SocketIoClient {
public:
    /// Gets the array of arguments, without the event's name.
    using Handler = std::function<void(const nlohmann::ordered_json& arguments)>;

    SocketIoClient();
    /// Closes the connection and calls no handler.
    ~SocketIoClient();

    /// Closes any current connection and connects to an http, https, ws or wss address that ends in the server's
    /// path, as a rule "/socket.io/".
    void Open(std::string address);
    /// Raises "disconnect" at once if there was a connection or an attempt, and does not reconnect.
    void Close();
    /// Drops the connection without "disconnect" and starts a reconnection attempt at once.
    void Reconnect();
    bool isConnected() const { return state == State::Connected; }

    /// Replaces the event's handler.
    void On(const std::string& event, Handler handler);
    void Off(const std::string& event);
    void OffAll();

    /// Does nothing unless connected. An acknowledgement that is still awaited when the connection ends never comes.
    void Emit(const std::string& event, const nlohmann::ordered_json& argument, Handler onAck = nullptr);
    /// The same with a list of arguments.
    void EmitList(const std::string& event, const nlohmann::ordered_json& arguments, Handler onAck = nullptr);

    /// Delivers what has arrived. The back-off counts these seconds, so that it follows a stepped clock.
    void Poll(double elapsedSeconds);

    /// Whether a connection attempt or an acknowledgement is still waiting for the network.
    bool isBusy() const;
    /// Blocks until nothing is awaited, or returns false after `limit`. The handlers wait for `Poll`.
    bool Settle(std::chrono::milliseconds limit);

private:
    enum class State { Closed, Connecting, Connected, BackingOff };

    bool WaitForAnswers(std::chrono::milliseconds limit) const;
    void Dial();
    void DropLink();
    void Receive(const SocketIoPacket& packet);
    void ReceiveEvent(const SocketIoPacket& packet);
    void ReceiveAck(const SocketIoPacket& packet);
    void LoseConnection(const std::string& reason);
    void Raise(const std::string& event, const nlohmann::ordered_json& arguments);

    std::string url;
    State state = State::Closed;
    std::shared_ptr<SocketIoLink> link;
    std::map<std::string, Handler> handlers;
    std::map<uint64_t, Handler> awaitedAcks;
    uint64_t nextAckId = 0;
    int attemptCount = 0;
    double backOffSeconds = 0;
};
