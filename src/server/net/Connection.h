#pragma once

#include <memory>

#include <boost/asio/ip/tcp.hpp>

namespace server {

struct Backend;

/// A client's socket, which speaks HTTP and may turn into a WebSocket. Its pending operations keep it alive.
class Connection {
public:
    static std::shared_ptr<Connection> Start(Backend& backend, boost::asio::ip::tcp::socket socket);
    virtual ~Connection() = default;

    virtual void Close() = 0;
};

}  // namespace server
