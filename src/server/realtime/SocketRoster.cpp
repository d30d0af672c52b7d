/*
 * Keeps the signed-in sockets in the order of their admission, so that the first match in the list
 * is the oldest. Admit adds the newcomer before it counts and then closes at most one socket. That
 * one leaves the list before its close function runs, so a Remove called during the closing finds
 * nothing and disturbs no iterator.
 */
#include "server/realtime/SocketRoster.h"

#include <algorithm>
#include <map>

namespace server {

uint64_t SocketRoster::Admit(int64_t accountId, const std::string& network, std::function<void()> close) {
    sockets.push_back({++lastNumber, accountId, network, std::move(close)});
    const auto isAccounts = [&](const Socket& socket) { return socket.accountId == accountId; };
    const auto isNetworks = [&](const Socket& socket) { return socket.network == network; };
    // The newcomer is counted too: an account's fifth socket makes 5 > 4 and closes its first.
    if (Count(isAccounts) > kMaxSocketsPerAccount) {
        CloseOldest(isAccounts);
    } else if (Count(isNetworks) > kMaxSocketsPerNetwork) {
        CloseOldest(isNetworks);
    } else if (sockets.size() > kMaxSockets) {
        std::map<std::string_view, size_t> counts;
        for (const Socket& socket : sockets) ++counts[socket.network];
        // On a tie max_element gives the first, which is the network lowest in string order.
        const std::string largest(std::ranges::max_element(counts, {}, &decltype(counts)::value_type::second)->first);
        CloseOldest([&](const Socket& socket) { return socket.network == largest; });
    }
    return lastNumber;
}

void SocketRoster::Remove(uint64_t number) {
    std::erase_if(sockets, [&](const Socket& socket) { return socket.number == number; });
}

size_t SocketRoster::Count(const auto& matches) const {
    return std::ranges::count_if(sockets, matches);
}

void SocketRoster::CloseOldest(const auto& matches) {
    const auto oldest = std::ranges::find_if(sockets, matches);
    // The socket may be closed at once, and leave the roster while it is being closed.
    const auto close = std::move(oldest->close);
    sockets.erase(oldest);
    close();
}

}  // namespace server
