/*
 * Turns callback-driven clients into blocking calls for tests, by polling them on the calling
 * thread until a result or the time limit.
 */
#include "support/platform/Network.h"

#include <thread>

#include "platform/http/HttpClient.h"
#include "platform/socketio/SocketIoClient.h"

HttpReply PostAndWait(HttpRequest request) {
    HttpClient client;
    std::optional<HttpReply> result;
    const HttpTransfer transfer = client.Post(std::move(request), [&](const HttpReply& reply) { result = reply; });
    client.Settle(kPatience);
    client.Poll();
    // Throws std::bad_optional_access if no reply was delivered within the patience.
    return result.value();
}

bool PollUntil(SocketIoClient& client, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Polls before every check, the first included, so the condition sees current state.
    for (client.Poll(0); !condition(); client.Poll(0)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
