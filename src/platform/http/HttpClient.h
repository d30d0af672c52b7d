#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/http/HttpMessage.h"

class HttpJob;

/// A running transfer. Resetting or dropping it cancels the transfer, whose callback then never runs.
using HttpTransfer = std::shared_ptr<HttpJob>;

/// Sends HTTP and HTTPS requests without blocking. Certificates are verified and redirects are not followed.
class HttpClient {
public:
    using Callback = std::function<void(const HttpReply&)>;

    HttpClient();
    ~HttpClient();

    /// `onDone` runs once, from a later `Poll`, never from inside this call.
    [[nodiscard]] HttpTransfer Post(HttpRequest request, Callback onDone);

    /// Moves the transfers on and runs the callbacks of those that have ended.
    void Poll();

    /// Whether a transfer is still waiting for the network.
    bool isBusy() const;
    /// Blocks until every transfer has ended, or returns false after `limit`. The callbacks wait for `Poll`.
    bool Settle(std::chrono::milliseconds limit);

private:
    void Advance();

    /// Shared with the jobs, which may outlive the client.
    std::shared_ptr<void> multi;
    std::vector<std::weak_ptr<HttpJob>> jobs;
};
