#pragma once

#include <deque>
#include <functional>
#include <map>

#include "platform/services/ChatService.h"
#include "platform/socketio/SocketIoClient.h"

/// The desktop's chat service: the game server's own rooms, reached over a Socket.IO connection of its own and
/// entered with the login's token. Channel "G7" is the room "Channel@G7". The server names each message's sender.
class RoomChatService : public ChatService {
public:
    void SetListener(Listener* newListener) override { listener = newListener; }
    void SetDebugLevel(DebugLevel level) override { debugLevel = level; }
    bool Connect(const Connection& connection) override;
    void Disconnect() override;
    State state() const override { return currentState; }

    bool Subscribe(const std::vector<std::string>& channels, int historyLength) override;
    bool PublishMessage(const std::string& channel, const std::string& text) override;
    Channel* FindChannel(const std::string& name) override;

    void Service() override;
    void Poll(double elapsedSeconds) override { socket.Poll(elapsedSeconds); }
    bool isBusy() const override { return socket.isBusy(); }
    bool Settle(std::chrono::milliseconds limit) override { return socket.Settle(limit); }

private:
    using Call = std::function<void(Listener&)>;

    static std::string RoomOf(const std::string& channel) { return "Channel@" + channel; }
    void SetState(State state);
    void Receive(const std::string& channel, const nlohmann::ordered_json& arguments);
    void Debug(DebugLevel level, const std::string& message);
    /// Runs in the next `Service`.
    void Later(Call call) { pending.push_back(std::move(call)); }

    SocketIoClient socket;
    Listener* listener = nullptr;
    DebugLevel debugLevel = DebugLevel::Error;
    State currentState = State::Uninitialized;
    std::map<std::string, Channel> channels;
    std::deque<Call> pending;
};
