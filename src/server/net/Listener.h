#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct Backend;

/// Accepts connections and serves them all from one thread, so nothing behind it needs a lock. Only what comes before
/// a request's transaction, which reads nothing of the server's, runs beside it.
class Listener {
public:
    /// Throws `std::runtime_error` when the address cannot be had.
    Listener(Backend& backend, const std::string& address, uint16_t port);
    ~Listener();

    /// "address:port", with the port that was really taken.
    const std::string& host() const;
    void SetAnswering(bool isAnswering);
    /// Runs `work` on the serving thread and waits for it. What it throws is thrown here.
    void Run(std::function<void()> work);
    /// The longest that one call has held the serving thread so far.
    std::chrono::steady_clock::duration LongestCall();
    /// The same on the processor only.
    std::chrono::nanoseconds LongestBusyCall();

private:
    class Acceptor;
    std::unique_ptr<Acceptor> acceptor;
};

}  // namespace server
