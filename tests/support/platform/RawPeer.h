#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A plain TCP connection to a port of this machine, for the bytes that no client of the game would send.
class RawPeer {
public:
    /// Connects from `address` where one is given; a read waits at most `patience` for more.
    RawPeer(uint16_t port, std::chrono::milliseconds patience, const std::string& address = "");
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    void Send(std::string_view bytes) const;
    /// What has come before the other side closed the connection; none while it keeps the connection open and says
    /// nothing more for the patience.
    std::optional<std::string> Received() const;

private:
    int descriptor;
};
