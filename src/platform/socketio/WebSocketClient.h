#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/http/Url.h"

/// One WebSocket connection, served by a thread of its own. It connects at once and is never reused.
class WebSocketClient {
public:
    /// Both run on the connection's thread. Nothing follows `onClosed`.
    struct Listener {
        std::function<void(WebSocketClient&, const std::string& message)> onMessage;
        std::function<void(const std::string& reason)> onClosed;
    };

    /// The schemes https and wss use TLS, with the certificate verified.
    WebSocketClient(const Url& url, Listener listener);
    /// Waits for the thread; `onClosed` is not called.
    ~WebSocketClient();

    /// Any thread may call these two, once a message has arrived.
    void Send(std::string message);
    /// The connection fails unless this is called again within `limit`.
    void ExpectWithin(std::chrono::milliseconds limit);

    class Connection;

private:
    struct Worker;
    std::unique_ptr<Worker> worker;
};
