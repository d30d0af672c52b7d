// Two hundred players at a player's pace, each sending a request every two seconds whatever the replies before it
// took, while attackers from other networks do at once the worst that free accounts can: bodies that take a second
// to read, bodies announced and never sent, bodies sent in part, every connection that is left taken by a stalled
// body or a socket, signed in or not, again and again; and as fast as they are answered, chat lines, ranking reads,
// world boss finds, wrong recovery keys and captured requests sent again. What counts is how long the players wait.

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/CrowdPlayer.h"
#include "platform/codec/Gzip.h"
#include "server/api/WebApi.h"
#include "server/net/Admission.h"
#include "support/platform/RawPeer.h"
#include "support/server/Attacks.h"

namespace {

using crowd::Tally;
using server::Admission;
using server::Json;
namespace attacks = server::attacks;

constexpr std::chrono::milliseconds kPace{2000};
constexpr std::chrono::milliseconds kGlance{5};
constexpr std::chrono::seconds kRound{3};
constexpr int kCostlyAttackers = 4;
constexpr int kAnnouncedBodies = 8;
constexpr int kPartBodies = 15;
constexpr size_t kBodyPart = 4 << 20;
constexpr int kFillingNetworks = 16;
/// Attackers' accounts come from devices numbered far above the players'.
constexpr int kFirstAttackerDevice = 10000;

/// Attacks made of raw connections, renewed every round for as long as the siege lasts.
class Siege {
public:
    explicit Siege(const LoadedServer& server) : server(server) {
        for (int account = 0; account < kFillingNetworks * 2; ++account) {
            accounts.push_back(PlayerDevice::Numbered(kFirstAttackerDevice + account));
            HttpClient client;
            server.LogIn(client, accounts.back());
        }
        for (int attacker = 0; attacker < kCostlyAttackers; ++attacker) {
            threads.emplace_back([this, attacker] { SendCostlyBodies(accounts[attacker]); });
        }
        threads.emplace_back([this] { AskWithoutPause(accounts[kCostlyAttackers]); });
        threads.emplace_back([this] { HoldConnections(); });
    }

    ~Siege() {
        isOver = true;
        threads.clear();
    }

    int rounds() const { return roundCount; }

private:
    std::string Address(int network, int host = 1) const { return fmt::format("127.0.{}.{}", 20 + network, host); }

    std::unique_ptr<RawPeer> Peer(const std::string& address) const {
        return std::make_unique<RawPeer>(server.port(), kGlance, address);
    }

    void SendCostlyBodies(const PlayerDevice& device) {
        const std::string body = attacks::CostlyBody(server::kMaxBodyBytes);
        HttpClient client;
        while (!isOver) {
            try {
                LoadedServer::Envelope(client, server.Request(device, "set_email.php", body));
            } catch (const std::exception&) {
                // Refused or closed is what the attacker expects.
            }
        }
    }

    /// Whatever an account may ask for, as fast as it is answered, and a captured request again and again.
    void AskWithoutPause(const PlayerDevice& device) {
        HttpClient client;
        const auto ask = [&](const std::string& endpoint, const Json& body) {
            try {
                return LoadedServer::Envelope(client, server.Request(device, endpoint, body.dump()))
                    .value("items", Json::object());
            } catch (const std::exception&) {
                return Json::object();
            }
        };
        ask("guild/create_guild.php", {{"name", "Siege"}});
        const Json guild = ask("guild/get_guild_info.php", Json::object());
        const std::string channel = fmt::format("G{}", guild.value("info", Json::object()).value("id", 0));
        const Json infos = ask("get_rankInfos_v4.php", Json::object());
        const Json ranking = {{"type", infos.value("myPvpType", "")}, {"num", 1}};
        const HttpRequest captured = server.Request(device, "guild/set_guild_chat.php",
                                                    Json({{"channel", channel}, {"message", "again"}}).dump());
        for (int turn = 0; !isOver; ++turn) {
            ask("guild/set_guild_chat.php", {{"channel", channel}, {"message", fmt::format("flood {}", turn)}});
            ask("get_ranklist_v3.php", ranking);
            ask("set_world_boss_info.php", {{"grade", 1}, {"level", 1}});
            ask("load_account.php", {{"type", "check"}, {"userName", "Siege"}, {"key", "wrong"}});
            try {
                LoadedServer::Envelope(client, HttpRequest(captured));
            } catch (const std::exception&) {
                // Refused, as a request sent again must be.
            }
        }
    }

    /// Each round takes every connection that it can, in several ways, then lets them all go and does it again.
    void HoldConnections() {
        const std::string part(kBodyPart, ' ');
        while (!isOver) {
            std::vector<std::unique_ptr<RawPeer>> peers;
            for (int peer = 0; peer < kAnnouncedBodies; ++peer) {
                peers.push_back(Peer(Address(kFillingNetworks, peer / 2 + 1)));
                peers.back()->Send(attacks::Header(accounts[peer].token, "save_player_v2.php", server::kMaxBodyBytes));
            }
            for (int peer = 0; peer < kPartBodies; ++peer) {
                peers.push_back(Peer(Address(kFillingNetworks + 1)));
                peers.back()->Send(attacks::Header(accounts[peer].token, "save_player_v2.php", server::kMaxBodyBytes) +
                                   part);
            }
            for (int network = 0; network < kFillingNetworks && !isOver; ++network) {
                for (size_t peer = 0; peer < Admission::kMaxConnectionsPerNetwork; ++peer) {
                    peers.push_back(Peer(Address(network)));
                    const PlayerDevice& account = accounts[(network + peer) % accounts.size()];
                    switch (peer % 3) {
                        case 0:
                            peers.back()->Send(attacks::Header(account.token, "save_player_v2.php", 1000) + "{");
                            break;
                        case 1: peers.back()->Send(attacks::SocketOpening()); break;
                        default:
                            peers.back()->Send(attacks::SocketOpening() +
                                               attacks::SigningIn(server.serverOptions().cipher, account.id,
                                                                  account.token, server.NextRequestNumber()));
                    }
                }
            }
            std::this_thread::sleep_for(kRound);
            ++roundCount;
        }
    }

    const LoadedServer& server;
    std::vector<PlayerDevice> accounts;
    std::atomic<bool> isOver = false;
    std::atomic<int> roundCount = 0;
    std::vector<std::jthread> threads;
};

void Besieged(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const auto seconds = std::chrono::seconds(state.range(1));
    LoadedServer server;
    Tally tally;
    int rounds = 0;
    for (auto _ : state) {
        const Siege siege(server);
        const crowd::Clock::time_point start = crowd::Clock::now();
        std::vector<std::jthread> threads;
        for (int index = 0; index < players; ++index) {
            threads.emplace_back([&, index] { crowd::Player(server, tally, index, kPace).Play(start + seconds); });
        }
        threads.clear();
        rounds = siege.rounds();
    }
    const int errors = tally.Close();
    state.counters["requests"] = static_cast<double>(tally.waits.size());
    state.counters["wallMsP50"] = Percentile(tally.waits, 0.5);
    state.counters["wallMsP99"] = Percentile(tally.waits, 0.99);
    state.counters["wallMsMax"] = tally.waits.empty() ? 0 : tally.waits.back();
    state.counters["errors"] = errors;
    state.counters["attackRounds"] = rounds;
    state.counters["longestCallMs"] = server.LongestCallMs();
    if (errors > 0) state.SkipWithError("Some requests failed");
}
BENCHMARK(Besieged)->Name("Server/siege")->Args({200, 60})->Apply(Once);

}  // namespace
