// The server taking uploads of the late-game save from many players at once, each waiting for its reply before it
// sends the next, as the game does; and beside it the disk, which can keep at most as many uploads a second as it can
// sync appends of their size.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "bench/BenchGame.h"
#include "bench/LoadedServer.h"

namespace {

using server::Json;

constexpr int kUploads = 400;

void Uploads(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const int uploadsEach = std::max(4, kUploads / players);
    LoadedServer loaded;
    const std::string save = LateGameSave();
    const std::string playedTime = "\"realElapsedTime\": 720000,";
    std::vector<PlayerDevice> devices(players);
    std::vector<std::vector<HttpRequest>> uploads(players);
    for (int index = 0; index < players; ++index) {
        PlayerDevice& device = devices[index] = PlayerDevice::Numbered(index);
        HttpClient client;
        loaded.LogIn(client, device);
        for (int count = 1; count <= uploadsEach; ++count) {
            std::string document = save;
            document.replace(document.find(playedTime), playedTime.size(),
                             fmt::format("\"realElapsedTime\": {},", 720000 + count));
            const Json body = {{"saveData", document}, {"lastLoginTime", device.stamp}};
            uploads[index].push_back(loaded.Request(device, "save_player_v2.php", body.dump()));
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
                for (HttpRequest& upload : uploads[index]) {
                    const Stopwatch wait;
                    const Json envelope = LoadedServer::Envelope(client, std::move(upload));
                    if (envelope.at("errorCode") != 0) throw std::runtime_error(envelope.dump());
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
    state.counters["perSecond"] = static_cast<double>(all.size()) / seconds;
    state.counters["wallMsP50"] = Percentile(all, 0.5);
    state.counters["wallMsP99"] = Percentile(all, 0.99);
}
BENCHMARK(Uploads)->Name("Server/uploads")->Arg(1)->Arg(10)->Arg(100)->Apply(Once);

/// Appends of a save's size, each synced, for a while, in the folder where the server keeps its file.
void DiskSyncs(benchmark::State& state) {
    constexpr auto kWhile = std::chrono::seconds(3);
    const TemporaryFolder folder;
    const std::string save = LateGameSave();
    const int file = open((folder.path() / "syncs").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (file < 0) throw std::runtime_error("The file for the syncs cannot be made");
    int syncs = 0;
    double seconds = 0;
    for (auto _ : state) {
        const Stopwatch all;
        while (all.WallMilliseconds() < std::chrono::milliseconds(kWhile).count()) {
            if (write(file, save.data(), save.size()) != static_cast<ssize_t>(save.size()) || fdatasync(file) != 0) {
                throw std::runtime_error("An append could not be synced");
            }
            ++syncs;
        }
        seconds = all.WallMilliseconds() / 1000;
    }
    close(file);
    state.counters["perSecond"] = syncs / seconds;
    state.counters["saveBytes"] = static_cast<double>(save.size());
}
BENCHMARK(DiskSyncs)->Name("Server/uploads/disk")->Apply(Once);

}  // namespace
