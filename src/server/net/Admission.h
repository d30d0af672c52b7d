#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace server {

/// What the clients of one network, and all of them together, may hold of the server: connections, and memory for
/// the bodies that are arriving. A network is an IPv4 address or an IPv6 /64, as one household or office would have;
/// one player's game needs one connection and a socket, and several players may share a network.
class Admission {
public:
    static constexpr size_t kMaxConnections = 512;
    static constexpr size_t kMaxConnectionsPerNetwork = 32;
    /// Bytes of bodies that have arrived and are not yet answered: room for the largest body from each of several
    /// networks, and twice from one.
    static constexpr size_t kMaxBodyBytes = 128 << 20;
    static constexpr size_t kMaxBodyBytesPerNetwork = 32 << 20;
    /// A body up to this size, as large as the late game's save several times over, is held even when large ones
    /// have taken everything else, so that nobody's large bodies can refuse an ordinary request.
    static constexpr size_t kSmallBodyBytes = 1 << 20;

    Admission();

    /// False when the network, or the server, has all the connections that it may.
    bool Enter(const std::string& network);
    void Leave(const std::string& network);
    bool IsFull() const { return total.connections >= kMaxConnections; }
    /// Whether the network has all the connections that it may.
    bool IsFull(const std::string& network) const;
    size_t ConnectionsOf(const std::string& network) const;

    /// Charges a body's bytes as they arrive, `bodyBytes` being how many of it have come so far. False when the
    /// network, or the server, cannot hold so many more now.
    bool Charge(const std::string& network, size_t bytes, size_t bodyBytes);
    /// Gives a large body's memory back to the system as well; `largestBytes` is the most that the request ever
    /// held, unpacked or not.
    void Release(const std::string& network, size_t bytes, size_t largestBytes);

private:
    struct Holding {
        size_t connections = 0;
        size_t bodyBytes = 0;
    };

    /// A closed connection may still hold its body for a while.
    void ForgetIfEmpty(std::map<std::string, Holding>::iterator holding);

    std::map<std::string, Holding> holdings;
    Holding total;
    size_t connectionsLeftSinceTrim = 0;
};

/// The network that an address belongs to, written as a text: the address itself for IPv4 (also when mapped into
/// IPv6), the first 64 bits for IPv6.
std::string NetworkOf(const std::string& address);

}  // namespace server
