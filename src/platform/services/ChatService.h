#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A hosted chat service: the device connects as a user, subscribes to channels, publishes texts to them and keeps
/// what arrives in a buffer for each channel. Nothing happens between calls of `Service`, which runs the listener.
class ChatService {
public:
    enum class State { Uninitialized, Connecting, ConnectedToFrontEnd, Disconnecting, Disconnected };
    enum class DebugLevel { Error, Warning, Info, All };

    struct Message {
        std::string sender;
        std::string text;
    };
    /// What arrived on one channel, oldest first. 0 keeps no limit.
    struct Channel {
        std::string name;
        std::vector<Message> messages;
        size_t messageLimit = 0;

        void ClearMessages() { messages.clear(); }
    };
    struct Connection {
        std::string applicationId;
        std::string applicationVersion;
        std::string region;
        std::string userId;
        /// Prove the user to the service, which may take them from the game's own login.
        std::string authToken;
        std::string authSignature;
        /// What the signature covers besides the token, so that it proves the user once.
        int64_t authNumber = 0;
        /// Where the service is reached, for one that is not fixed.
        std::string address;
    };

    /// Called on the main thread, from `Service`.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnConnected() = 0;
        virtual void OnDisconnected() = 0;
        virtual void OnChatStateChange(State state) = 0;
        virtual void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) = 0;
        virtual void OnUnsubscribed(const std::vector<std::string>& channels) = 0;
        virtual void OnGetMessages(const std::string& channel, const std::vector<Message>& messages) = 0;
        virtual void OnPrivateMessage(const std::string& sender, const std::string& text,
                                      const std::string& channel) = 0;
        virtual void OnStatusUpdate(const std::string& user, int status, bool gotMessage,
                                    const std::string& message) = 0;
        virtual void DebugReturn(DebugLevel level, const std::string& message) = 0;
    };

    virtual ~ChatService() = default;

    /// The listener must outlive its use; null stops the calls.
    virtual void SetListener(Listener* listener) = 0;
    virtual void SetDebugLevel(DebugLevel level) = 0;
    virtual bool Connect(const Connection& connection) = 0;
    virtual void Disconnect() = 0;
    virtual State state() const = 0;
    bool CanChat() const { return state() == State::ConnectedToFrontEnd; }

    /// False when it cannot ask now; the answer comes through `OnSubscribed`.
    virtual bool Subscribe(const std::vector<std::string>& channels, int historyLength) = 0;
    virtual bool PublishMessage(const std::string& channel, const std::string& text) = 0;
    /// Null for a channel that is not subscribed.
    virtual Channel* FindChannel(const std::string& name) = 0;

    /// Once a frame: delivers what has arrived.
    virtual void Service() = 0;
    /// The platform's part, with the frame's unscaled length: takes in what the network has brought.
    virtual void Poll(double elapsedSeconds) = 0;
    /// For the game's network settling: whether an answer is awaited, and blocking until none is.
    virtual bool isBusy() const = 0;
    virtual bool Settle(std::chrono::milliseconds limit) = 0;
};
