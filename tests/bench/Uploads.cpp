// The server taking uploads of the late-game save from many players at once, each waiting for its reply before it
// sends the next, as the game does.

#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "platform/codec/Gzip.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/http/HttpClient.h"
#include "server/GameServer.h"
#include "server/Json.h"

namespace {

using server::Json;

constexpr int kUploads = 400;
constexpr std::chrono::seconds kPatience{60};

struct Device {
    std::string id;
    /// Players on one address are few, so each comes from a loopback address of its own.
    std::string address;
    std::string token = id;
    std::string stamp;
    /// Each a little further on than the one before, so that none is taken for a repeat.
    std::vector<HttpRequest> uploads;
};

class LoadedServer {
public:
    LoadedServer() : options(server::ServerOptions::Shipped(folder.path())), server(options) {}

    HttpRequest Request(const Device& device, const std::string& endpoint, const std::string& body) const {
        HttpRequest request{
            server.url() + "/wendrel/json/" + endpoint,
            {{"token", device.token},
             {"subToken", options.cipher.Sign(Cipher::RequestText(endpoint, body), device.id, device.token)},
             {"Content-Encoding", "gzip"}},
            Gzip(body)};
        request.localAddress = device.address;
        return request;
    }

    /// Throws unless the reply carries no error.
    static HttpReply Send(HttpClient& client, HttpRequest request) {
        std::optional<HttpReply> reply;
        const HttpTransfer transfer = client.Post(std::move(request), [&](const HttpReply& done) { reply = done; });
        client.Settle(kPatience);
        client.Poll();
        if (!reply || !reply->error.empty()) throw std::runtime_error("A request failed: " + reply.value().error);
        const auto envelope = Json::parse(reply->body);
        if (envelope.at("errorCode") != 0) throw std::runtime_error(envelope.dump());
        return *reply;
    }

    void LogIn(Device& device) {
        HttpClient client;
        const Json body = {{"account", {{"deviceId", device.id}, {"debug", 1}}}, {"playerId", ""}};
        const HttpReply reply = Send(client, Request(device, "login_v2.php", body.dump()));
        device.token = reply.Header("TOKEN").value();
        device.stamp = Json::parse(reply.body).at("items").at("lastLoginTime");
    }

private:
    TemporaryFolder folder;
    server::ServerOptions options;
    server::GameServer server;
};

std::string LateGameSave() {
    return ReadWholeFile(FindProgramFolder("resources").parent_path() / "tests/journeys/saves/late-game.json").value();
}

void Uploads(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const int uploadsEach = std::max(4, kUploads / players);
    LoadedServer loaded;
    const std::string save = LateGameSave();
    const std::string playedTime = "\"realElapsedTime\": 720000,";
    std::vector<Device> devices(players);
    for (int index = 0; index < players; ++index) {
        Device& device = devices[index];
        device.id = fmt::format("bench-device-{}", index);
        device.address = fmt::format("127.0.{}.{}", 1 + index / 200, 1 + index % 200);
        loaded.LogIn(device);
        for (int count = 1; count <= uploadsEach; ++count) {
            std::string document = save;
            document.replace(document.find(playedTime), playedTime.size(),
                             fmt::format("\"realElapsedTime\": {},", 720000 + count));
            const Json body = {{"saveData", document}, {"lastLoginTime", device.stamp}};
            device.uploads.push_back(loaded.Request(device, "save_player_v2.php", body.dump()));
        }
    }

    std::vector<std::vector<double>> waits(players);
    double seconds = 0;
    for (auto _ : state) {
        const Stopwatch all;
        std::vector<std::jthread> senders;
        for (int index = 0; index < players; ++index) {
            senders.emplace_back([&, index] {
                HttpClient client;
                for (HttpRequest& upload : devices[index].uploads) {
                    const Stopwatch wait;
                    LoadedServer::Send(client, std::move(upload));
                    waits[index].push_back(wait.WallMilliseconds());
                }
            });
        }
        senders.clear();
        seconds = all.WallMilliseconds() / 1000;
    }

    std::vector<double> all;
    for (const auto& each : waits) all.insert(all.end(), each.begin(), each.end());
    std::ranges::sort(all);
    const auto at = [&](double share) { return all[static_cast<size_t>(share * static_cast<double>(all.size() - 1))]; };
    state.counters["perSecond"] = static_cast<double>(all.size()) / seconds;
    state.counters["wallMsP50"] = at(0.5);
    state.counters["wallMsP99"] = at(0.99);
}
BENCHMARK(Uploads)->Name("Server/uploads")->Arg(1)->Arg(10)->Arg(100)->Apply(Once);

}  // namespace
