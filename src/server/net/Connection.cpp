#include "server/net/Connection.h"

#include <fmt/format.h>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/api/CommitGroup.h"
#include "server/api/WebApi.h"
#include "server/net/Admission.h"
#include "server/net/Outbox.h"
#include "server/net/Preparers.h"
#include "server/realtime/RealtimeSession.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

namespace server {
namespace {

/// For a request's header to arrive, the wait for it included: an idle connection is closed, and the game opens a
/// new one for its next request.
constexpr std::chrono::seconds kHeaderLimit{10};
/// A body may take this long, and a second more for every `kSlowestBytesPerSecond`.
constexpr std::chrono::seconds kBodyLimit{20};
constexpr size_t kSlowestBytesPerSecond = 128 << 10;
/// For a whole reply to leave, and for the work in between.
constexpr std::chrono::seconds kTransferLimit{60};
constexpr uint32_t kMaxHeaderBytes = 8 << 10;
constexpr size_t kReadBytes = 4 << 10;
constexpr char kTlsHandshakeByte = 0x16;

/// Takes the body over.
WebRequest ToWebRequest(http::request<http::string_body>& message) {
    WebRequest request{.isPost = message.method() == http::verb::post,
                       .target = std::string(message.target()),
                       .body = std::exchange(message.body(), {})};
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
    /// What the connection is doing, which decides whether it may make room for a new client.
    enum class Stage { AwaitingRequest, ReadingBody, Serving, Draining, Realtime, Closed };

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
    BeastConnection(Backend& backend, Admission& admission, Preparers& preparers, CommitGroup& commits,
                    std::string network, tcp::socket accepted, Closed closed)
        : Connection(std::move(network)),
          backend(backend),
          admission(admission),
          preparers(preparers),
          commits(commits),
          closed(std::move(closed)),
          stream(std::move(accepted)),
          timer(stream.get_executor()) {}

    ~BeastConnection() override {
        // What the charge stood for must be freed before it is given back.
        const size_t heldBytes = chargedBytes;
        parser.reset();
        ReleaseBody(heldBytes);
        LeaveAdmission();
    }

    void ReadFirstBytes() {
        CloseAfter(kHeaderLimit);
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
        const bool wasClosed = std::exchange(stage, Stage::Closed) == Stage::Closed;
        LeaveAdmission();
        if (!wasClosed) closed(*this);
    }

    std::optional<Clock::time_point> IdleSince() const override {
        switch (stage) {
            case Stage::AwaitingRequest:
            case Stage::Draining: return since;
            // A player's game sends its body at once, so the one that has waited longest for its next bytes is the
            // likeliest to have stalled; and one on a poor link is only asked to send it again.
            case Stage::ReadingBody: return since;
            case Stage::Realtime:
                if (!realtime->IsSignedIn()) return since;
                return std::nullopt;
            default: return std::nullopt;
        }
    }

private:
    void LeaveAdmission() {
        if (std::exchange(hasLeft, true)) return;
        admission.Leave(network());
    }

    void CloseAfter(std::chrono::seconds limit) {
        timer.expires_after(limit);
        timer.async_wait(Then([this] { Close(); }));
    }

    void Enter(Stage next) {
        stage = next;
        since = Clock::now();
    }

    /// Within the time that the header was given.
    void ReadRequest() {
        Enter(Stage::AwaitingRequest);
        parser.emplace();
        parser->header_limit(kMaxHeaderBytes);
        // The body's size is judged once the header has said who sends it, so that a large one hears why.
        parser->body_limit(boost::none);
        http::async_read_header(socket(), buffer, *parser, Then([this](size_t) { ReadBody(); }));
    }

    /// A body is allowed its size for this caller and at this time, and is charged as it arrives, so that a body
    /// announced and never sent holds nothing.
    void ReadBody() {
        Enter(Stage::ReadingBody);
        const WebRequest header = ToWebRequest(parser->get());
        admitted = Admit(backend, header);
        const size_t limit = admitted.bodyLimit;
        const size_t size = parser->content_length().value_or(parser->chunked() ? limit : 0);
        if (size > limit) return Refuse(AnswerTooLarge(backend, header, admitted));
        parser->body_limit(limit);
        CloseAfter(kBodyLimit + std::chrono::seconds(size / kSlowestBytesPerSecond));
        AllowBody([this] { ReadSomeBody(); });
    }

    void ReadSomeBody() {
        if (!ChargeArrivedBody()) {
            return Refuse({.status = 503, .headers = {{"Retry-After", "5"}, {"Content-Type", "text/plain"}}});
        }
        if (parser->is_done()) return Dispatch();
        http::async_read_some(socket(), buffer, *parser, Then([this](size_t) {
                                  since = Clock::now();
                                  ReadSomeBody();
                              }));
    }

    bool ChargeArrivedBody() {
        const size_t arrived = parser->get().body().size();
        if (arrived <= chargedBytes) return true;
        if (!admission.Charge(network(), arrived - chargedBytes, arrived)) return false;
        chargedBytes = arrived;
        return true;
    }

    /// Answers without reading the body, and closes the connection after the answer.
    void Refuse(WebReply answer) {
        Enter(Stage::Serving);
        CloseAfter(kTransferLimit);
        ReleaseBody(chargedBytes);
        isRefused = true;
        WriteReply(std::move(answer), false);
    }

    /// Closing with a body unread would reset the connection, and the client could lose the answer: so the rest is
    /// read and dropped until the client closes, for a while.
    void Drain() {
        Enter(Stage::Draining);
        CloseAfter(kHeaderLimit);
        beast::error_code ignored;
        socket().shutdown(tcp::socket::shutdown_send, ignored);
        buffer.clear();
        DrainSome();
    }

    void DrainSome() {
        socket().async_read_some(buffer.prepare(kReadBytes), Then([this](size_t) {
                                     buffer.clear();
                                     DrainSome();
                                 }));
    }

    /// A client that asks whether it may send its body is told so once the body has been allowed.
    void AllowBody(std::function<void()> next) {
        if (!beast::iequals(parser->get()[http::field::expect], "100-continue")) return next();
        continueReply = {http::status::continue_, parser->get().version()};
        http::async_write(socket(), continueReply, Then([next](size_t) { next(); }));
    }

    /// `heldBytes`, the most that the request took, tells whether to give the memory back to the system.
    void ReleaseBody(size_t heldBytes) { admission.Release(network(), std::exchange(chargedBytes, 0), heldBytes); }

    void Dispatch() {
        Enter(Stage::Serving);
        CloseAfter(kTransferLimit);
        if (websocket::is_upgrade(parser->get()) && AsksForSocketIo(ToWebRequest(parser->get()))) {
            ReleaseBody(0);
            return stream.async_accept(parser->get(), Then([this] { StartRealtime(); }));
        }
        auto answer = std::make_shared<Answer>(backend, ToWebRequest(parser->get()), admitted);
        const std::string caller = admitted.hasLogin ? fmt::format("account {}", admitted.accountId) : network();
        preparers.Post(caller, [self = shared_from_this(), answer]() mutable {
            answer->Prepare();
            asio::post(self->socket().get_executor(), [self, answer = std::move(answer)]() mutable {
                self->commits.Add(std::move(answer), [self](WebReply reply, size_t heldBytes) {
                    self->ReleaseBody(heldBytes);
                    self->WriteReply(std::move(reply), self->parser->keep_alive());
                });
            });
        });
    }

    void WriteReply(WebReply answer, bool keepAlive) {
        reply = {static_cast<http::status>(answer.status), parser->get().version(), std::move(answer.body)};
        for (const auto& [name, value] : answer.headers) reply.set(name, value);
        reply.keep_alive(keepAlive);
        reply.prepare_payload();
        http::async_write(socket(), reply, Then([this](size_t) {
                              reply.body() = {};
                              if (isRefused) return Drain();
                              if (!reply.keep_alive()) return Close();
                              CloseAfter(kHeaderLimit);
                              ReadRequest();
                          }));
    }

    void StartRealtime() {
        buffer.clear();
        stream.read_message_max(RealtimeSession::kMaxMessageBytes);
        Enter(Stage::Realtime);
        realtime.emplace(
            backend, network(), [this](std::string message) { Queue(std::move(message)); }, [this] { Close(); },
            [this](const std::function<void()>& work, std::function<void(bool)> then) {
                commits.Transact(work, [self = shared_from_this(), then = std::move(then)](bool isOnDisk) {
                    if (self->stage != Stage::Closed) then(isOnDisk);
                });
            });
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
        if (!outbox.Push(std::move(message))) return Close();
        if (outbox.size() == 1) WriteMessage();
    }

    void WriteMessage() {
        stream.async_write(asio::buffer(outbox.front()), Then([this](size_t) {
                               outbox.pop_front();
                               if (!outbox.empty()) WriteMessage();
                           }));
    }

    Backend& backend;
    Admission& admission;
    Preparers& preparers;
    CommitGroup& commits;
    const Closed closed;
    /// Of the admission's bodies, for the request under way.
    size_t chargedBytes = 0;
    Admitted admitted;
    /// HTTP uses the socket beneath it until the upgrade.
    websocket::stream<tcp::socket, false> stream;
    asio::steady_timer timer;
    /// Bounded, since the parser sets no limit to a chunk's opening line or to the trailer.
    beast::flat_buffer buffer{RealtimeSession::kMaxMessageBytes};
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> reply;
    http::response<http::empty_body> continueReply;
    bool isRefused = false;
    Stage stage = Stage::AwaitingRequest;
    /// When the stage began, or for a body when its last bytes came.
    Clock::time_point since = Clock::now();
    bool hasLeft = false;
    std::optional<RealtimeSession> realtime;
    Outbox outbox;
};

}  // namespace

std::shared_ptr<Connection> Connection::Start(Backend& backend, Admission& admission, Preparers& preparers,
                                              CommitGroup& commits, std::string network, tcp::socket socket,
                                              Closed closed) {
    const auto connection = std::make_shared<BeastConnection>(backend, admission, preparers, commits,
                                                              std::move(network), std::move(socket), std::move(closed));
    connection->ReadFirstBytes();
    return connection;
}

}  // namespace server
