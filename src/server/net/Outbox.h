#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>

namespace server {

/// The messages waiting to leave on one socket, bounded by the memory that they hold rather than by their number: a
/// client that stops reading is let go before it holds much of the server's memory, while a burst of the server's
/// own making, such as an hour of the kingdom's commands relayed to both command rooms at once, is hundreds of small
/// messages that a watching game reads at once.
class Outbox {
public:
    static constexpr size_t kMaxBytes = 256 << 10;

    /// False, taking nothing, when the message would take what waits over `kMaxBytes`. While nothing else waits any
    /// message is taken, however large.
    bool Push(std::string message) {
        const size_t held = HeldBy(message);
        if (!messages.empty() && bytes + held > kMaxBytes) return false;
        bytes += held;
        messages.push_back(std::move(message));
        return true;
    }

    bool empty() const { return messages.empty(); }
    size_t size() const { return messages.size(); }
    /// What the waiting messages hold, each counted with its own record.
    size_t Bytes() const { return bytes; }
    const std::string& front() const { return messages.front(); }
    void pop_front() {
        bytes -= HeldBy(messages.front());
        messages.pop_front();
    }

private:
    /// So that a flood of empty messages is bounded too.
    static size_t HeldBy(const std::string& message) { return sizeof(std::string) + message.size(); }

    std::deque<std::string> messages;
    size_t bytes = 0;
};

}  // namespace server
