/*
 * Runs the game's chat rooms over one socket and reports back through a queue. Connect installs
 * the handlers and opens the socket; once that connects, the login's credentials go out, and an
 * answer of true completes the login. The handlers never call the listener themselves: they queue
 * calls, which Service delivers in order. A lost connection empties the channels, so rooms have to
 * be joined again after the next Connect.
 */
#include "platform/services/RoomChatService.h"

#include <nlohmann/json.hpp>

bool RoomChatService::Connect(const Connection& connection) {
    if (currentState == State::Connecting || currentState == State::ConnectedToFrontEnd) return false;
    channels.clear();
    // This also removes the room handlers of the last connection; an accepted join registers them
    // anew.
    socket.OffAll();
    const nlohmann::ordered_json credentials =
        nlohmann::ordered_json::array({connection.authToken, connection.authSignature, connection.authNumber});
    socket.On("connect", [this, credentials](const nlohmann::ordered_json&) {
        socket.EmitList("token", credentials, [this](const nlohmann::ordered_json& answer) {
            if (!answer.empty() && answer.front() == true) {
                SetState(State::ConnectedToFrontEnd);
                Later([](Listener& to) { to.OnConnected(); });
            } else {
                Debug(DebugLevel::Error, "The token was refused");
                Disconnect();
            }
        });
    });
    // A first attempt that fails raises "error", which has no handler here. After a back-off of 1
    // second the socket dials again and raises "connecting"; closing it then raises "disconnect",
    // and that is how the failure reaches the listener.
    socket.On("connecting", [this](const nlohmann::ordered_json&) { socket.Close(); });
    socket.On("disconnect", [this](const nlohmann::ordered_json&) {
        // After a loss, the Close below raises "disconnect" a second time, and this check keeps it
        // from being reported twice.
        if (currentState == State::Disconnected) return;
        SetState(State::Disconnected);
        channels.clear();
        Later([](Listener& to) { to.OnDisconnected(); });
        // The service reconnects only when asked to, so the socket's own attempts stop here.
        socket.Close();
    });
    SetState(State::Connecting);
    Debug(DebugLevel::Info, "Connecting as " + connection.userId);
    socket.Open(connection.address + "/socket.io/");
    return true;
}

void RoomChatService::Disconnect() {
    if (currentState == State::Uninitialized || currentState == State::Disconnected) return;
    SetState(State::Disconnecting);
    socket.Close();
}

bool RoomChatService::Subscribe(const std::vector<std::string>& names, int /*historyLength*/) {
    if (!CanChat() || names.empty()) return false;
    // Each name is answered on its own, so three names give up to three OnSubscribed calls. Names
    // still unanswered when the connection ends get none.
    for (const std::string& name : names) {
        socket.Emit("join", RoomOf(name), [this, name](const nlohmann::ordered_json& answer) {
            const bool isAccepted = !answer.empty() && answer.front() == true;
            if (isAccepted) {
                // A channel that is already there keeps its messages.
                channels.try_emplace(name, Channel{name});
                socket.On(RoomOf(name),
                          [this, name](const nlohmann::ordered_json& arguments) { Receive(name, arguments); });
            }
            Later([name, isAccepted](Listener& to) { to.OnSubscribed({name}, {isAccepted}); });
        });
    }
    return true;
}

bool RoomChatService::PublishMessage(const std::string& channel, const std::string& text) {
    if (!CanChat() || !channels.contains(channel)) return false;
    // No acknowledgement is requested, so true means only that the text was handed to the socket.
    socket.Emit(RoomOf(channel), text);
    return true;
}

// The pointer holds until the channels are cleared, by Connect or by a disconnection.
ChatService::Channel* RoomChatService::FindChannel(const std::string& name) {
    const auto found = channels.find(name);
    return found == channels.end() ? nullptr : &found->second;
}

void RoomChatService::Service() {
    while (!pending.empty()) {
        const Call call = std::move(pending.front());
        // Removed before it runs, so a listener may cause further calls; they run in this same
        // loop. Without a listener the calls are dropped.
        pending.pop_front();
        if (listener) call(*listener);
    }
}

void RoomChatService::SetState(State state) {
    if (std::exchange(currentState, state) == state) return;
    Later([state](Listener& to) { to.OnChatStateChange(state); });
}

/// The room's message is its name and then {"sender", "text"}.
void RoomChatService::Receive(const std::string& name, const nlohmann::ordered_json& arguments) {
    Channel* channel = FindChannel(name);
    if (!channel || arguments.size() < 2 || !arguments[1].is_object()) return;
    const nlohmann::ordered_json& message = arguments[1];
    // A missing key yields null here, so an absent field and one of another type are both turned
    // away before the conversion below.
    if (!message.value("sender", nlohmann::ordered_json()).is_string() ||
        !message.value("text", nlohmann::ordered_json()).is_string()) {
        return;
    }
    Message received{message["sender"], message["text"]};
    channel->messages.push_back(received);
    // A limit of 0 keeps everything; with a limit of 100, the 101st message pushes out the oldest.
    if (channel->messageLimit > 0 && channel->messages.size() > channel->messageLimit) {
        channel->messages.erase(channel->messages.begin());
    }
    Later([name, received](Listener& to) { to.OnGetMessages(name, {received}); });
}

void RoomChatService::Debug(DebugLevel level, const std::string& message) {
    if (level > debugLevel) return;
    Later([level, message](Listener& to) { to.DebugReturn(level, message); });
}
