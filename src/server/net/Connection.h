#pragma once

#include <memory>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>

namespace server {

class Admission;
struct Backend;

/// A client's socket, which speaks HTTP and may turn into a WebSocket. Its pending operations keep it alive. It has
/// entered the admission under its address, and leaves it when it ends.
class Connection {
public:
    /// `preparers` do the part of each request's work that comes before its transaction.
    static std::shared_ptr<Connection> Start(Backend& backend, Admission& admission,
                                             boost::asio::thread_pool& preparers, std::string address,
                                             boost::asio::ip::tcp::socket socket);
    virtual ~Connection() = default;

    /// Also leaves the admission at once.
    virtual void Close() = 0;
    /// Waiting for a request's header, which a new client may take the place of.
    virtual bool IsIdle() const = 0;
};

}  // namespace server
