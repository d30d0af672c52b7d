#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/framework/Singleton.h"
#include "core/net/RecordJson.h"
#include "core/net/Security.h"

/// The realtime connection: it authenticates with the request token, joins rooms and exchanges records. An
/// acknowledgement that stays out forces a reconnect, after which rooms must be joined again and the callback of that
/// exchange is never called.
///
/// An answer or message is read as `Value`: a bool, a shared pointer to a record or a list of those. One that is
/// missing or unreadable gives false, null or the empty list.
class QZSocketIo : public Singleton<QZSocketIo> {
public:
    /// `Ready` is connected, with the token accepted.
    enum class Status { Disconnected, Connecting, Connected, Ready };
    using Action = std::function<void()>;

    void Connect(const std::string& url, std::string token);
    /// As a request is, a token is signed by the device under a number of its own, so that neither the token alone nor
    /// a captured "token" message is of use to another.
    static Security::RequestSignature SignatureOf(const std::string& token);
    void ForceDisconnect();
    Status status() const { return currentStatus; }
    bool isReady() const { return currentStatus == Status::Ready; }

    /// Calls the listener at once with the current status, and then on every change while the subscription is kept.
    Subscription AddChangedStatusEvent(std::function<void(Status)> listener);

    /// Does nothing unless ready.
    template <class Value>
    void JoinRoom(const std::string& roomName, Action successAction, std::function<void(Value)> onMessageResponse) {
        Join(roomName, std::move(successAction), ReaderOf(std::move(onMessageResponse)));
    }
    void LeaveRoom(const std::string& roomName, Action successAction);

    /// `Request<bool>("StageLog", *log, onResponse)`. The message is a text or a record. Unless ready, the answer is
    /// the missing one, at once.
    template <class Value, class Message>
    void Request(const std::string& eventName, const Message& message, std::function<void(Value)> onResponse) {
        Ask(eventName, TextOf(message), ReaderOf(std::move(onResponse)));
    }
    /// Expects no answer, and does nothing unless ready.
    template <class Message>
    void Send(const std::string& eventName, const Message& message) {
        Tell(eventName, TextOf(message));
    }

protected:
    void OnDestroyed() override;

private:
    /// Gets null for a value that is missing.
    using Reader = std::function<void(const nlohmann::ordered_json*)>;

    template <class Message>
    static std::string TextOf(const Message& message) {
        if constexpr (std::convertible_to<const Message&, std::string>) {
            return message;
        } else {
            return ToJsonText(message);
        }
    }
    template <class Value>
    static Reader ReaderOf(std::function<void(Value)> receive) {
        return [receive = std::move(receive)](const nlohmann::ordered_json* json) {
            Value value{};
            if (json) TryReading([&] { value = FromJson<Value>(*json); });
            if (receive) receive(std::move(value));
        };
    }
    static void TryReading(FunctionRef<void()> read);

    void Join(const std::string& roomName, Action successAction, Reader onMessage);
    void Ask(const std::string& eventName, const std::string& text, Reader onAnswer);
    void Tell(const std::string& eventName, const std::string& text);
    /// Emits an event that the server must answer with true.
    void Demand(const std::string& eventName, const nlohmann::ordered_json& arguments, Action onAccepted);
    void Authenticate();
    TaskHandle StartWatchdog();
    void ResetHandlers();
    void SetStatus(Status status);

    Event<Status> SocketChangedStatus;
    Status currentStatus = Status::Disconnected;
    std::string token;
};
