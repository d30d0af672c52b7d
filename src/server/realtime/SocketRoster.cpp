#include "server/realtime/SocketRoster.h"

#include <algorithm>

namespace server {

uint64_t SocketRoster::Admit(int64_t accountId, std::function<void()> close) {
    auto& list = sockets[accountId];
    list.push_back({++lastNumber, std::move(close)});
    if (list.size() > kMaxSocketsPerAccount) {
        const auto oldest = std::move(list.front().close);
        list.erase(list.begin());
        oldest();
    }
    return lastNumber;
}

void SocketRoster::Remove(int64_t accountId, uint64_t number) {
    const auto list = sockets.find(accountId);
    if (list == sockets.end()) return;
    std::erase_if(list->second, [&](const Socket& socket) { return socket.number == number; });
    if (list->second.empty()) sockets.erase(list);
}

}  // namespace server
