/*
 * Opens a blocking TCP connection to a loopback port, for tests that send bytes exactly as given.
 * The patience set at construction limits each later read, and reading goes on until the other
 * side closes.
 */
#include "support/platform/RawPeer.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

RawPeer::RawPeer(uint16_t port, std::chrono::milliseconds patience, const std::string& address)
    : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
    if (!address.empty()) {
        // Port 0 fixes only the source address and leaves the port to the system.
        sockaddr_in from{AF_INET, 0, {}};
        inet_pton(AF_INET, address.c_str(), &from.sin_addr);
        bind(descriptor, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    }
    const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    // timeval wants whole seconds and the rest apart: 1500 ms becomes 1 s and 500000 microseconds.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(patience);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(patience - seconds);
    const timeval wait{seconds.count(), micros.count()};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
}

RawPeer::~RawPeer() {
    close(descriptor);
}

void RawPeer::Send(std::string_view bytes) const {
    // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE and end the test
    // program.
    send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> RawPeer::Received() const {
    std::string received;
    char chunk[4096];
    for (ssize_t count; (count = read(descriptor, chunk, sizeof chunk)) != 0;) {
        // A reset counts as a close and keeps what came before it; a timeout or other error gives
        // none.
        if (count < 0) return errno == ECONNRESET ? std::optional(received) : std::nullopt;
        received.append(chunk, static_cast<size_t>(count));
    }
    return received;
}
