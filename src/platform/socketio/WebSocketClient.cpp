/*
 * Runs one WebSocket connection on a thread and io_context of its own. The steps follow one
 * another as completion handlers: resolve, connect, TLS where the scheme asks for it, upgrade, and
 * then a read that starts itself again. Calls from other threads are posted to that context, so
 * the connection's own state needs no lock. Any error, timeout or exception goes through Fail,
 * which stops the context and reports the reason.
 */
#include "platform/socketio/WebSocketClient.h"

#include <deque>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using beast::error_code;

/// The part of a connection that is the same with and without TLS. It lives on the connection's thread.
class WebSocketClient::Connection {
public:
    Connection(asio::io_context& io, WebSocketClient& client, Url url, Listener listener)
        : io(io), client(client), url(std::move(url)), listener(std::move(listener)), deadline(io) {}
    virtual ~Connection() = default;

    virtual void Start() = 0;
    virtual void Send(std::string message) = 0;

    void ExpectWithin(std::chrono::milliseconds limit) {
        // Setting a new expiry cancels the wait before it, whose handler then gets an error and
        // does nothing. So only the latest limit can run out.
        deadline.expires_after(limit);
        deadline.async_wait([this](error_code error) {
            if (!error) Fail("timeout");
        });
    }

    void Fail(const std::string& reason) {
        // Once stopped, the context runs no further handlers, which is why nothing follows
        // onClosed.
        io.stop();
        listener.onClosed(reason);
    }

protected:
    /// A completion handler that goes on with `next`, or ends the connection on an error.
    auto Then(auto next) {
        return [this, next](error_code error, auto&&... results) -> void {
            if (error) return Fail(error.message());
            next(results...);
        };
    }

    asio::io_context& io;
    WebSocketClient& client;
    const Url url;
    const Listener listener;

private:
    asio::steady_timer deadline;
};

namespace {

// Covers everything from resolving the name to the first call of ExpectWithin by the listener, not
// just the TCP connection.
constexpr std::chrono::seconds kConnectLimit{20};
constexpr size_t kMaxMessageBytes = 4 << 20;

using TlsSocket = asio::ssl::stream<tcp::socket>;

template <class Socket>
class ConnectionOver final : public WebSocketClient::Connection {
    static constexpr bool kIsSecure = std::is_same_v<Socket, TlsSocket>;

public:
    using Connection::Connection;

    void Start() override {
        if constexpr (kIsSecure) {
            // The stream refers to this context, so it is made first and declared first, to be
            // destroyed last. An exception here reaches Run and is reported as a failure.
            tls.emplace(asio::ssl::context::tls_client);
            tls->set_default_verify_paths();
            stream.emplace(io, *tls);
        } else {
            stream.emplace(io);
        }
        stream->read_message_max(kMaxMessageBytes);
        ExpectWithin(kConnectLimit);
        // An explicit port wins; otherwise TLS uses 443 and a plain connection 80.
        const std::string port = !url.port.empty() ? url.port : kIsSecure ? "443" : "80";
        resolver.async_resolve(BareHost(), port, Then([this](const auto& addresses) { Connect(addresses); }));
    }

    void Send(std::string message) override {
        outbox.push_back(std::move(message));
        // A longer queue means that a write is under way, and its completion sends the rest. A
        // WebSocket stream allows only one write at a time.
        if (outbox.size() == 1) Write();
    }

private:
    std::string BareHost() const {
        // An IPv6 host loses its brackets for the resolver and the certificate check: "[::1]"
        // becomes "::1".
        return url.host.starts_with('[') ? url.host.substr(1, url.host.size() - 2) : url.host;
    }

    void Connect(const tcp::resolver::results_type& addresses) {
        asio::async_connect(beast::get_lowest_layer(*stream), addresses, Then([this](const tcp::endpoint&) {
                                // Small messages go out at once instead of waiting to be merged.
                                beast::get_lowest_layer(*stream).set_option(tcp::no_delay(true));
                                Secure();
                            }));
    }

    void Secure() {
        if constexpr (kIsSecure) {
            TlsSocket& socket = stream->next_layer();
            // The verification and the server name have to be in place before the handshake that
            // uses them.
            socket.set_verify_mode(asio::ssl::verify_peer);
            socket.set_verify_callback(asio::ssl::host_name_verification(BareHost()));
            SSL_set_tlsext_host_name(socket.native_handle(), BareHost().c_str());
            socket.async_handshake(TlsSocket::client, Then([this] { Upgrade(); }));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // The Host header keeps the brackets, and names the port only when the address did.
        const std::string authority = url.port.empty() ? url.host : url.host + ":" + url.port;
        stream->async_handshake(authority, url.path, Then([this] { Read(); }));
    }

    void Read() {
        stream->async_read(buffer, Then([this](size_t) {
                               listener.onMessage(client, beast::buffers_to_string(buffer.data()));
                               // A read appends to the buffer, so without this the next message
                               // would begin with the last one.
                               buffer.clear();
                               Read();
                           }));
    }

    void Write() {
        // The buffer only points at the text, so the message stays at the front until the write
        // completes; adding to the back of a deque does not move it.
        stream->async_write(asio::buffer(outbox.front()), Then([this](size_t) {
                                outbox.pop_front();
                                if (!outbox.empty()) Write();
                            }));
    }

    tcp::resolver resolver{io};
    std::optional<asio::ssl::context> tls;
    std::optional<beast::websocket::stream<Socket, false>> stream;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
};

}  // namespace

struct WebSocketClient::Worker {
    asio::io_context io{1};
    // Declared after the context and so destroyed before it, because its sockets and timers depend
    // on the context.
    std::unique_ptr<Connection> connection;
    std::thread thread;

    void Run() {
        try {
            connection->Start();
            // Exceptions from the listener's onMessage come out here as well, and end the
            // connection.
            io.run();
        } catch (const std::exception& error) {
            connection->Fail(error.what());
        }
    }
};

WebSocketClient::WebSocketClient(const Url& url, Listener listener) : worker(std::make_unique<Worker>()) {
    if (url.scheme == "https" || url.scheme == "wss") {
        worker->connection = std::make_unique<ConnectionOver<TlsSocket>>(worker->io, *this, url, std::move(listener));
    } else {
        worker->connection = std::make_unique<ConnectionOver<tcp::socket>>(worker->io, *this, url, std::move(listener));
    }
    // Started last, when the worker has all that the thread uses.
    worker->thread = std::thread(&Worker::Run, worker.get());
}

WebSocketClient::~WebSocketClient() {
    // Posted, so that a message sent just before still goes out.
    asio::post(worker->io, [this] { worker->io.stop(); });
    // The thread must not destroy its own client, since it would wait for itself. If the
    // connection has already failed, the posted stop never runs and the join returns as soon as
    // Run has ended.
    worker->thread.join();
}

void WebSocketClient::Send(std::string message) {
    // Messages posted from one thread keep their order.
    asio::post(worker->io,
               [this, message = std::move(message)]() mutable { worker->connection->Send(std::move(message)); });
}

void WebSocketClient::ExpectWithin(std::chrono::milliseconds limit) {
    asio::post(worker->io, [this, limit] { worker->connection->ExpectWithin(limit); });
}
