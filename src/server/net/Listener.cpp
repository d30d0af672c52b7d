#include "server/net/Listener.h"

#include <fcntl.h>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/Backend.h"
#include "server/api/CommitGroup.h"
#include "server/net/Admission.h"
#include "server/net/Connection.h"
#include "server/net/Preparers.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace server {
namespace {

/// Accepting fails when the process has no descriptors left, and would fail again at once.
constexpr std::chrono::milliseconds kPauseAfterFailure{100};
constexpr size_t kMostPreparers = 8;
/// For the sockets that are open for a moment beside the admitted connections: those refused, and the listener's.
constexpr size_t kSpareSocketRecords = 64;

size_t PreparerCount(size_t asked) {
    if (asked > 0) return asked;
    const size_t cores = std::thread::hardware_concurrency();
    return std::clamp<size_t>(cores > 1 ? cores - 1 : 1, 1, kMostPreparers);
}

tcp::acceptor Bind(asio::io_context& io, const std::string& address, uint16_t port) {
    try {
        tcp::acceptor socket(io, {asio::ip::make_address(address), port});
        // A browser that the game opens must not inherit the port.
        fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
        return socket;
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", address, port, error.code().message()));
    }
}

std::string HostOf(const tcp::endpoint& endpoint) {
    const std::string address = endpoint.address().to_string();
    return fmt::format("{}:{}", endpoint.address().is_v6() ? "[" + address + "]" : address, endpoint.port());
}

}  // namespace

class Listener::Acceptor {
public:
    Acceptor(Backend& backend, const std::string& address, uint16_t port)
        : backend(backend),
          preparers(PreparerCount(backend.options.preparers), Preparers::SpareCores()),
          commits(backend.database, io, backend.options.beforeLogSync),
          socket(Bind(io, address, port)),
          host(HostOf(socket.local_endpoint())) {
        ReserveSocketRecords();
        Accept();
        thread = std::thread(&Acceptor::Serve, this);
    }

    ~Acceptor() {
        io.stop();
        thread.join();
    }

    void SetAnswering(bool value) {
        isAnswering = value;
        if (isAnswering) return;
        // A copy, since each that closes leaves the list.
        for (const auto& entry : std::vector(connections)) {
            if (const auto connection = entry.lock()) connection->Close();
        }
    }

    Backend& backend;
    /// Outlives the connections, which the context's end destroys.
    Admission admission;
    asio::io_context io{1};
    /// They only unpack, check and parse, each request of its own, and so need no lock either. What they still
    /// finish is posted to the stopped context, and ends with it.
    Preparers preparers;
    CommitGroup commits;
    tcp::acceptor socket;
    const std::string host;

private:
    /// The context keeps its record of each socket, once closed, for the next one, and never gives it back. Records
    /// made amid a burst of connections would each keep a page of the burst's memory from the system, so all that
    /// the admitted connections need are made here, together, before any connection.
    void ReserveSocketRecords() {
        std::vector<tcp::socket> sockets;
        for (size_t socket = 0; socket < Admission::kMaxConnections + kSpareSocketRecords; ++socket) {
            error_code error;
            sockets.emplace_back(io).open(tcp::v4(), error);
            if (error) break;
        }
    }

    void Serve() {
        while (!io.stopped()) {
            try {
                io.run();
            } catch (const std::exception& error) {
                backend.options.reportFault(fmt::format("A connection was closed after a fault: {}", error.what()));
            }
        }
    }

    void Accept() {
        socket.async_accept([this](error_code error, tcp::socket accepted) {
            if (error) {
                pause.expires_after(kPauseAfterFailure);
                pause.async_wait([this](error_code) { Accept(); });
                return;
            }
            Accept();
            Admit(std::move(accepted));
        });
    }

    void Admit(tcp::socket accepted) {
        std::erase_if(connections, [](const auto& entry) { return entry.expired(); });
        error_code error;
        const auto peer = accepted.remote_endpoint(error);
        if (error || !isAnswering) return;
        const std::string network = NetworkOf(peer.address().to_string());
        if (!admission.Enter(network) && !(MakeRoomFor(network) && admission.Enter(network))) return;
        accepted.set_option(tcp::no_delay(true), error);
        connections.push_back(Connection::Start(backend, admission, preparers, commits, network, std::move(accepted),
                                                [this](const Connection& closed) { Forget(closed); }));
    }

    /// A closed connection is let go at once: the memory of many would otherwise stay with the list until the next
    /// client came, and keep the pages that they shared with others from the system.
    void Forget(const Connection& closed) {
        std::erase_if(connections, [&](const auto& entry) {
            const auto connection = entry.lock();
            return !connection || connection.get() == &closed;
        });
    }

    /// A connection that does nothing for a player makes room: the network's own when it has all that it may, or
    /// else one of the network that holds the most connections, the one idle the longest. So idle, stalled or silent
    /// clients from many addresses cannot keep out a new one.
    bool MakeRoomFor(const std::string& network) {
        const bool isNetworkFull = admission.IsFull(network);
        std::shared_ptr<Connection> chosen;
        size_t chosenCount = 0;
        Connection::Clock::time_point chosenSince;
        for (const auto& entry : connections) {
            const auto connection = entry.lock();
            const auto since = connection ? connection->IdleSince() : std::nullopt;
            if (!since || (isNetworkFull && connection->network() != network)) continue;
            const size_t count = admission.ConnectionsOf(connection->network());
            if (!chosen || count > chosenCount || (count == chosenCount && *since < chosenSince)) {
                chosen = connection;
                chosenCount = count;
                chosenSince = *since;
            }
        }
        if (!chosen) return false;
        chosen->Close();
        return true;
    }

    asio::steady_timer pause{io};
    std::vector<std::weak_ptr<Connection>> connections;
    bool isAnswering = true;
    std::thread thread;
};

Listener::Listener(Backend& backend, const std::string& address, uint16_t port)
    : acceptor(std::make_unique<Acceptor>(backend, address, port)) {}

Listener::~Listener() = default;

const std::string& Listener::host() const {
    return acceptor->host;
}

void Listener::SetAnswering(bool isAnswering) {
    Run([&] { acceptor->SetAnswering(isAnswering); });
}

std::chrono::steady_clock::duration Listener::LongestCall() {
    std::chrono::steady_clock::duration longest{};
    Run([&] { longest = acceptor->commits.longestCall(); });
    return longest;
}

std::chrono::nanoseconds Listener::LongestBusyCall() {
    std::chrono::nanoseconds longest{};
    Run([&] { longest = acceptor->commits.longestBusyCall(); });
    return longest;
}

void Listener::Run(std::function<void()> work) {
    const auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> done = task->get_future();
    asio::post(acceptor->io, [task] { (*task)(); });
    done.get();
}

}  // namespace server
