#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace server {

/// The sockets that each account has authenticated, oldest first, so that one account cannot hold more than a few:
/// the game needs one, and a few more cover reconnections that come before the old socket is known to be gone.
class SocketRoster {
public:
    static constexpr size_t kMaxSocketsPerAccount = 4;

    /// Enters a socket with the function that closes it, and closes the account's oldest one when there are too
    /// many. Gives the number by which the socket leaves.
    uint64_t Admit(int64_t accountId, std::function<void()> close);
    /// Nothing for a socket that was closed to make room.
    void Remove(int64_t accountId, uint64_t number);

private:
    struct Socket {
        uint64_t number;
        std::function<void()> close;
    };

    std::map<int64_t, std::vector<Socket>> sockets;
    uint64_t lastNumber = 0;
};

}  // namespace server
