/*
 * Drives one socket.io connection through its statuses: `Connect` gives Connecting, the "connect"
 * event gives Connected and sends the token, and the server's true gives Ready. Rooms, requests
 * and messages are let through only when Ready. Each exchange that awaits an answer starts a
 * watchdog, which reconnects after 20 seconds. `ResetHandlers` is the common way back to a fresh
 * state: it stops the watchdogs and drops the room handlers, leaving only the connection's own.
 */
#include "core/net/QZSocketIo.h"

#include <nlohmann/json.hpp>

#include "core/framework/TextFormat.h"
#include "core/net/RecordType.h"
#include "platform/Platform.h"
#include "platform/codec/JsonText.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr float kAcknowledgementSeconds = 20;
constexpr std::string_view kNamespace = "/";

SocketIoClient& Manager() {
    return Platform::Get().socket;
}

template <class... Args>
void Trace(std::string_view line, const Args&... arguments) {
    if (Log::IsOutputEnabled()) Log::Info("[qzsocket.io] " + FormatText(line, arguments...));
}

const Json* ElementAt(const Json& arguments, size_t index) {
    return index < arguments.size() ? &arguments[index] : nullptr;
}

std::string FirstAsText(const Json& arguments) {
    return arguments.empty() ? "" : ToCompactJson(arguments.front());
}

}  // namespace

void QZSocketIo::OnDestroyed() {
    // The client is reached through the platform, so once that is gone `Manager` must not be
    // called.
    if (!Platform::Exists()) return;
    Manager().OffAll();
    Manager().Close();
}

void QZSocketIo::Connect(const std::string& url, std::string newToken) {
    Manager().Close();
    // Stored before `Open`, because `Authenticate` reads it when "connect" arrives; the handlers
    // are put in place before `Open` for the same reason.
    token = std::move(newToken);
    SetStatus(Status::Connecting);
    ResetHandlers();
    Manager().Open(url + "/socket.io/");
}

void QZSocketIo::ForceDisconnect() {
    Trace("ForceDisconnect");
    // Stops the watchdogs too, so that none of them reconnects after the close. The "disconnect"
    // handler is registered anew, and it is what changes the status.
    ResetHandlers();
    Manager().Close();
}

Subscription QZSocketIo::AddChangedStatusEvent(std::function<void(Status)> listener) {
    Subscription subscription = SocketChangedStatus.Subscribe(listener);
    listener(currentStatus);
    return subscription;
}

void QZSocketIo::Join(const std::string& roomName, Action successAction, Reader onMessage) {
    if (!isReady() || roomName.empty()) return;
    Trace("JoinRoom:{0}", roomName);
    // The room's handler is added only once the server has accepted, after `successAction` has
    // run. The message is the second argument of the event; if there is just one, `onMessage` gets
    // null.
    Demand("join", Json::array({roomName}), [=] {
        if (successAction) Log::Contain(successAction);
        Manager().On(roomName, [=](const Json& arguments) {
            Trace("On:{0}{1}", roomName, ToCompactJson(arguments));
            onMessage(ElementAt(arguments, 1));
        });
    });
}

void QZSocketIo::LeaveRoom(const std::string& roomName, Action successAction) {
    if (!isReady() || roomName.empty()) return;
    // Taken off before the server answers, so messages stop reaching the handler even if the leave
    // is not accepted.
    Manager().Off(roomName);
    Trace("LeaveRoom:{0}", roomName);
    Demand("leave", Json::array({roomName}), std::move(successAction));
}

void QZSocketIo::Ask(const std::string& eventName, const std::string& text, Reader onAnswer) {
    if (!isReady()) return onAnswer(nullptr);
    Trace("Request {0}: {1}", eventName, text);
    // Any answer stops this watchdog, even one without arguments, which is handed on as null.
    // `Demand` is stricter.
    Manager().Emit(eventName, text, [watchdog = StartWatchdog(), onAnswer](const Json& arguments) mutable {
        watchdog.Stop();
        onAnswer(ElementAt(arguments, 0));
    });
}

void QZSocketIo::Tell(const std::string& eventName, const std::string& text) {
    if (!isReady()) return;
    Trace("Send {0}: {1}", eventName, text);
    Manager().Emit(eventName, text);
}

void QZSocketIo::Demand(const std::string& eventName, const Json& arguments, Action onAccepted) {
    Manager().EmitList(eventName, arguments, [=, watchdog = StartWatchdog()](const Json& arguments) mutable {
        if (eventName == "token") Trace("AuthToken:{0}", ToCompactJson(arguments));
        // An answer such as `[]` or `[false]` leaves the watchdog running, so a refusal ends in a
        // reconnect just as silence does.
        if (arguments.empty() || arguments.front() != true) return;
        watchdog.Stop();
        if (onAccepted) onAccepted();
    });
}

void QZSocketIo::Authenticate() {
    Trace("OnConnected {0}", kNamespace);
    SetStatus(Status::Connected);
    const auto signature = SignatureOf(token);
    // The signature is made for each connection, so a reconnect signs the token again before Ready
    // can return.
    Demand("token", Json::array({token, signature.subToken, signature.number}), [this] { SetStatus(Status::Ready); });
}

Security::RequestSignature QZSocketIo::SignatureOf(const std::string& token) {
    return Security::SignRequest("token", token, token);
}

TaskHandle QZSocketIo::StartWatchdog() {
    return After(kAcknowledgementSeconds, [this] {
        Trace("Force Reconnect");
        // The handlers must stand before the new "connect" arrives. This also stops the other
        // watchdogs: with three exchanges unanswered, the first to run out causes the one
        // reconnect.
        ResetHandlers();
        Manager().Reconnect();
    });
}

void QZSocketIo::ResetHandlers() {
    StopAllTasks();
    SocketIoClient& manager = Manager();
    manager.OffAll();
    manager.On("connect", [this](const Json&) { Authenticate(); });
    manager.On("connecting", [this](const Json& arguments) {
        Trace("OnConnecting {0}", FirstAsText(arguments));
        SetStatus(Status::Connecting);
    });
    manager.On("disconnect", [this](const Json&) {
        Trace("OnDisconnect {0}", kNamespace);
        SetStatus(Status::Disconnected);
        // The rooms and the pending watchdogs belonged to the lost connection, so they go with it.
        ResetHandlers();
    });
    manager.On("error", [](const Json& arguments) { Trace("OnError {0}", FirstAsText(arguments)); });
}

void QZSocketIo::SetStatus(Status status) {
    // The new status is stored before the event is raised, so a listener that asks `status()` sees
    // it. Setting the same status again raises nothing.
    if (std::exchange(currentStatus, status) != status) SocketChangedStatus(status);
}

// After a `RecordError` the assignment in `ReaderOf` has not happened, so the receiver is still
// called, with the default value. Other exceptions pass through.
void QZSocketIo::TryReading(FunctionRef<void()> read) {
    try {
        read();
    } catch (const RecordError& error) {
        Trace("Unreadable message: {0}", error.what());
    }
}
