#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>

namespace server {

/// The sockets that have authenticated, oldest first, so that no account or network holds more than its share: the
/// game needs one, and a few more cover reconnections that come before the old socket is known to be gone. Several
/// players may share a network.
class SocketRoster {
public:
    static constexpr size_t kMaxSocketsPerAccount = 4;
    static constexpr size_t kMaxSocketsPerNetwork = 8;
    /// Half the connections, so that sockets never take every place from the requests.
    static constexpr size_t kMaxSockets = 256;

    /// Enters a socket with the function that closes it. Where the account, its network or the server then has
    /// too many, the oldest of the account, of the network, or of the network that has the most is closed. Gives the
    /// number by which the socket leaves.
    uint64_t Admit(int64_t accountId, const std::string& network, std::function<void()> close);
    /// Nothing for a socket that was closed to make room.
    void Remove(uint64_t number);

    size_t size() const { return sockets.size(); }

private:
    struct Socket {
        uint64_t number;
        int64_t accountId;
        std::string network;
        std::function<void()> close;
    };
    using Sockets = std::list<Socket>;

    size_t Count(const auto& matches) const;
    /// Closes the oldest socket for which `matches` holds; there is one.
    void CloseOldest(const auto& matches);

    Sockets sockets;
    uint64_t lastNumber = 0;
};

}  // namespace server
