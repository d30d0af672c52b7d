#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/tcp.hpp>

namespace server {

class Admission;
struct Backend;
class CommitGroup;
class Preparers;

/// A client's socket, which speaks HTTP and may turn into a WebSocket. Its pending operations keep it alive. It has
/// entered the admission under its network, and leaves it when it ends.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    /// Told that a connection has closed, so that whoever lists it can let it go.
    using Closed = std::function<void(const Connection&)>;

    /// `preparers` do the part of each request's work that comes before its transaction, and `commits` the rest.
    static std::shared_ptr<Connection> Start(Backend& backend, Admission& admission, Preparers& preparers,
                                             CommitGroup& commits, std::string network,
                                             boost::asio::ip::tcp::socket socket, Closed closed);
    virtual ~Connection() = default;

    /// Also leaves the admission at once.
    virtual void Close() = 0;
    /// Since when it has done nothing for a player, so that a new client may take its place: it waits for a request or
    /// for more of a body, or it is a socket that has not signed in. None while it serves a player.
    virtual std::optional<Clock::time_point> IdleSince() const = 0;
    const std::string& network() const { return networkName; }

protected:
    explicit Connection(std::string network) : networkName(std::move(network)) {}

private:
    const std::string networkName;
};

}  // namespace server
