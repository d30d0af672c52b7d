#pragma once

// The server in the benchmark's own process, on the shipped content, and the game's side of talking to it.

#include <sched.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/files/TemporaryFolder.h"
#include "platform/http/HttpClient.h"
#include "server/GameServer.h"
#include "server/Json.h"

/// One player's device. Players on one address are few, so each comes from a loopback address of its own.
struct PlayerDevice {
    std::string id;
    std::string address;
    std::string token = id;
    std::string stamp;
    int64_t playerId = 0;

    /// The `index`th of many, each with an address of its own.
    static PlayerDevice Numbered(int index);
};

/// The server of a benchmark, whose threads run on the first half of the cores that the process may use, while the
/// thread that made it, and the clients' threads that it makes afterwards, run on the second: so that the figures
/// are the server's, and not of the clients that share its cores.
class LoadedServer {
public:
    LoadedServer();
    ~LoadedServer();

    /// Signed under the next number and packed as the game sends it.
    HttpRequest Request(const PlayerDevice& device, const std::string& endpoint, const std::string& body) const;
    /// The players' threads share the numbers, as requests and socket tokens of one game do.
    int64_t NextRequestNumber() const { return ++lastRequestNumber; }
    /// Throws unless the reply carries no error.
    static HttpReply Send(HttpClient& client, HttpRequest request);
    /// The reply's envelope, whatever its error code; throws when there is none.
    static server::Json Envelope(HttpClient& client, HttpRequest request);
    void LogIn(HttpClient& client, PlayerDevice& device) const;

    const server::ServerOptions& serverOptions() const { return options; }
    uint16_t port() const;
    /// The longest that one request has held the serving thread, in milliseconds.
    double LongestCallMs() const;

private:
    /// The cores that the process could use before.
    struct Cores {
        Cores();
        cpu_set_t all{};
    };

    Cores cores;
    TemporaryFolder folder;
    server::ServerOptions options;
    server::GameServer server;
    mutable std::atomic<int64_t> lastRequestNumber = 0;
};

/// The late-game player, as the game saves it.
std::string LateGameSave();

/// The ascending waits' value at a share of them, such as 0.99.
double Percentile(const std::vector<double>& sorted, double share);
