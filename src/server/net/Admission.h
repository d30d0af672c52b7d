#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace server {

/// What the clients of one address, and all of them together, may hold of the server: connections, and memory for
/// the bodies that are being read. One player's game needs one connection and a socket; several players may share an
/// address.
class Admission {
public:
    static constexpr size_t kMaxConnections = 512;
    static constexpr size_t kMaxConnectionsPerAddress = 32;
    /// Room for the largest body once from each of several addresses, and twice from one.
    static constexpr size_t kMaxBodyBytes = 128 << 20;
    static constexpr size_t kMaxBodyBytesPerAddress = 32 << 20;

    Admission();

    /// False when the address, or the server, has all the connections that it may.
    bool Enter(const std::string& address);
    void Leave(const std::string& address);
    bool IsFull() const { return total.connections >= kMaxConnections; }

    /// False when the address, or the server, cannot hold so many more bytes of bodies now.
    bool Reserve(const std::string& address, size_t bytes);
    /// Gives a large reservation's memory back to the system as well.
    void Release(const std::string& address, size_t bytes);

private:
    struct Holding {
        size_t connections = 0;
        size_t bodyBytes = 0;
    };

    /// A closed connection may still hold its body for a while.
    void ForgetIfEmpty(std::map<std::string, Holding>::iterator holding);

    std::map<std::string, Holding> holdings;
    Holding total;
};

}  // namespace server
