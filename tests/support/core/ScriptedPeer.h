#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpMessage.h"

/// A plain HTTP server on a free loopback port that answers as the test says. It has no thread: `Poll` drives it.
class ScriptedPeer {
public:
    /// Gets the request's path as its `url`, and header names in lower case. None leaves the client waiting.
    std::function<std::optional<HttpReply>(const HttpRequest&)> answer;
    std::vector<HttpRequest> requests;

    ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ~ScriptedPeer();

    const std::string& url() const { return address; }
    void Poll();
    /// Whether a client is waiting for an answer that will not come.
    bool isStalling() const;

private:
    struct Connection {
        int socket;
        std::string received;
        std::string unsent;
        bool hasAsked = false;
    };

    /// False once the connection is over.
    bool Serve(Connection& connection);

    int listener;
    std::string address;
    std::vector<Connection> connections;
};
