/*
 * Serves HTTP over non-blocking loopback sockets, driven by calls to Poll. Each call accepts new
 * clients and then moves every connection one step on: collect bytes, parse one request, ask the
 * callback, send what the socket takes. A connection carries one request and is closed once its
 * reply is out. If the callback gives no reply, it stays open and counts as stalling.
 */
#include "support/core/ScriptedPeer.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/framework/StringExtension.h"

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

/// None until the whole request has arrived.
std::optional<HttpRequest> Parse(const std::string& bytes) {
    const size_t endOfHead = bytes.find(kEndOfHead);
    if (endOfHead == std::string::npos) return std::nullopt;
    HttpRequest request;
    // The last header lost its line end in the cut, so it is put back; every line then ends in a
    // carriage return for pop_back to remove.
    std::istringstream head(bytes.substr(0, endOfHead) + "\r\n");
    std::string line;
    head >> line >> request.url;
    // The first getline discards the rest of the request line, which follows the path.
    for (std::getline(head, line); std::getline(head, line);) {
        line.pop_back();
        const size_t colon = line.find(':');
        // Skips the colon and one space: in "Content-Length: 12" the colon is at 14 and the value
        // starts at 16. For a bare "X:" that would be 3, past the size of 2, where substr throws,
        // hence the min.
        request.headers[StringExtension::ToLower(line.substr(0, colon))] =
            line.substr(std::min(colon + 2, line.size()));
    }
    request.body = bytes.substr(endOfHead + kEndOfHead.size());
    // The header is required, as at() throws without it. A body shorter than it announces means
    // more bytes are to come.
    if (request.body.size() < std::stoul(request.headers.at("content-length"))) return std::nullopt;
    return request;
}

std::string Serialise(const HttpReply& reply) {
    std::string head =
        fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}", reply.status, reply.body.size());
    // Each header brings its line break in front, so the end-of-head mark can close the last line
    // and add the blank one.
    for (const auto& [name, value] : reply.headers) head += fmt::format("\r\n{}: {}", name, value);
    return head.append(kEndOfHead) + reply.body;
}

}  // namespace

ScriptedPeer::ScriptedPeer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // Port 0 lets the system choose a free port; getsockname then writes the chosen one back into
    // this struct for the address.
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
    address = fmt::format("http://127.0.0.1:{}", ntohs(local.sin_port));
}

ScriptedPeer::~ScriptedPeer() {
    for (const Connection& connection : connections) close(connection.socket);
    close(listener);
}

void ScriptedPeer::Poll() {
    // The listener does not block, so accept fails and ends the loop once no client is waiting.
    for (int socket; (socket = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
        connections.push_back({socket, {}, {}});
    for (auto each = connections.begin(); each != connections.end();) {
        if (Serve(*each)) {
            ++each;
        } else {
            close(each->socket);
            each = connections.erase(each);
        }
    }
}

bool ScriptedPeer::isStalling() const {
    // Poll erases a connection whose reply is fully sent, so one that has asked and holds nothing
    // unsent was given no reply.
    return std::ranges::any_of(connections,
                               [](const Connection& each) { return each.hasAsked && each.unsent.empty(); });
}

bool ScriptedPeer::Serve(Connection& connection) {
    char buffer[4096];
    // Reads until nothing is left for now, which shows as a negative count. A count of 0 means the
    // client has closed its end.
    for (ssize_t count; (count = read(connection.socket, buffer, sizeof buffer)) >= 0;) {
        if (count == 0) return false;
        connection.received.append(buffer, count);
    }
    // Requests are expected to be POST, so any other first byte, such as that of a TLS handshake,
    // ends the connection.
    const bool speaksTls = !connection.received.empty() && !connection.received.starts_with('P');
    if (speaksTls) return false;

    // The received bytes are kept, so hasAsked stops the same request from being parsed and
    // answered again on later polls.
    if (const auto request = connection.hasAsked ? std::nullopt : Parse(connection.received)) {
        connection.hasAsked = true;
        requests.push_back(*request);
        if (const auto reply = answer(*request)) connection.unsent = Serialise(*reply);
    }
    if (connection.unsent.empty()) return true;
    const ssize_t sent = send(connection.socket, connection.unsent.data(), connection.unsent.size(), MSG_NOSIGNAL);
    // A full send buffer is no failure; the next poll tries again.
    if (sent < 0) return errno == EAGAIN;
    // Keeps the unsent rest: if 60000 of 100000 bytes went out, 40000 remain and the result is
    // true. With nothing left it is false, and Poll closes the socket.
    return !connection.unsent.erase(0, sent).empty();
}
