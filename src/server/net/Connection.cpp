#include "server/net/Connection.h"

#include <deque>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/api/WebApi.h"
#include "server/realtime/RealtimeSession.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

namespace server {
namespace {

/// For a whole request to arrive, the wait for it included, and for a whole reply to leave.
constexpr std::chrono::seconds kTransferLimit{60};
constexpr uint32_t kMaxHeaderBytes = 8 << 10;
constexpr size_t kMaxQueuedMessages = 256;
constexpr size_t kReadBytes = 4 << 10;
constexpr char kTlsHandshakeByte = 0x16;

WebRequest ToWebRequest(http::request<http::string_body>& message) {
    WebRequest request{.isPost = message.method() == http::verb::post,
                       .target = std::string(message.target()),
                       .body = std::move(message.body())};
    for (const auto& field : message) {
        std::string name(field.name_string());
        for (char& letter : name) letter = letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
        request.headers.emplace(name, field.value());
    }
    return request;
}

bool AsksForSocketIo(const WebRequest& request) {
    return request.path() == "/socket.io/" && request.QueryValue("EIO") == "4" &&
           request.QueryValue("transport") == "websocket";
}

class BeastConnection final : public Connection, public std::enable_shared_from_this<BeastConnection> {
    tcp::socket& socket() { return stream.next_layer(); }

    /// A completion handler that goes on with `next`. An error, or an exception from `next`, closes the connection.
    auto Then(auto next) {
        return [self = shared_from_this(), next](beast::error_code error, auto... results) {
            if (error == asio::error::operation_aborted) return;
            if (error || !self->socket().is_open()) return self->Close();
            try {
                next(results...);
            } catch (...) {
                self->Close();
                throw;
            }
        };
    }

public:
    BeastConnection(Backend& backend, tcp::socket accepted)
        : backend(backend), stream(std::move(accepted)), timer(stream.get_executor()) {}

    void ReadFirstBytes() {
        CloseAfter(kTransferLimit);
        socket().async_read_some(buffer.prepare(kReadBytes), Then([this](size_t count) {
                                     buffer.commit(count);
                                     // The game tries HTTPS first, and falls back as soon as that fails.
                                     if (*static_cast<char*>(buffer.data().data()) == kTlsHandshakeByte) return Close();
                                     ReadRequest();
                                 }));
    }

    void Close() override {
        beast::error_code ignored;
        socket().shutdown(tcp::socket::shutdown_both, ignored);
        socket().close(ignored);
        timer.cancel();
    }

private:
    void CloseAfter(std::chrono::seconds limit) {
        timer.expires_after(limit);
        timer.async_wait(Then([this] { Close(); }));
    }

    void ReadRequest() {
        CloseAfter(kTransferLimit);
        parser.emplace();
        parser->header_limit(kMaxHeaderBytes);
        parser->body_limit(kMaxBodyBytes);
        http::async_read(socket(), buffer, *parser, Then([this](size_t) { Dispatch(); }));
    }

    void Dispatch() {
        CloseAfter(kTransferLimit);
        const WebRequest request = ToWebRequest(parser->get());
        if (websocket::is_upgrade(parser->get()) && AsksForSocketIo(request)) {
            stream.async_accept(parser->get(), Then([this] { StartRealtime(); }));
        } else {
            WriteReply(Answer(backend, request));
        }
    }

    void WriteReply(WebReply answer) {
        reply = {static_cast<http::status>(answer.status), parser->get().version(), std::move(answer.body)};
        for (const auto& [name, value] : answer.headers) reply.set(name, value);
        reply.keep_alive(parser->keep_alive());
        reply.prepare_payload();
        http::async_write(socket(), reply, Then([this](size_t) {
                              reply.body() = {};
                              reply.keep_alive() ? ReadRequest() : Close();
                          }));
    }

    void StartRealtime() {
        buffer.clear();
        stream.read_message_max(RealtimeSession::kMaxMessageBytes);
        realtime.emplace(backend, [this](std::string message) { Queue(std::move(message)); });
        realtime->Open();
        AwaitHeartbeat();
        ReadMessage();
    }

    void AwaitHeartbeat() {
        timer.expires_after(RealtimeSession::kHeartbeat);
        timer.async_wait(Then([this] { realtime->Beat() ? AwaitHeartbeat() : Close(); }));
    }

    void ReadMessage() {
        stream.async_read(buffer, Then([this](size_t) {
                              const std::string message = beast::buffers_to_string(buffer.data());
                              buffer.clear();
                              stream.got_text() && realtime->Receive(message) ? ReadMessage() : Close();
                          }));
    }

    void Queue(std::string message) {
        if (outbox.size() >= kMaxQueuedMessages) return Close();
        outbox.push_back(std::move(message));
        if (outbox.size() == 1) WriteMessage();
    }

    void WriteMessage() {
        stream.async_write(asio::buffer(outbox.front()), Then([this](size_t) {
                               outbox.pop_front();
                               if (!outbox.empty()) WriteMessage();
                           }));
    }

    Backend& backend;
    /// HTTP uses the socket beneath it until the upgrade.
    websocket::stream<tcp::socket, false> stream;
    asio::steady_timer timer;
    /// Bounded, since the parser sets no limit to a chunk's opening line or to the trailer.
    beast::flat_buffer buffer{RealtimeSession::kMaxMessageBytes};
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> reply;
    std::optional<RealtimeSession> realtime;
    std::deque<std::string> outbox;
};

}  // namespace

std::shared_ptr<Connection> Connection::Start(Backend& backend, tcp::socket socket) {
    const auto connection = std::make_shared<BeastConnection>(backend, std::move(socket));
    connection->ReadFirstBytes();
    return connection;
}

}  // namespace server
