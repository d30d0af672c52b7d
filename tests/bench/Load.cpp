// Many players at once on one server, each playing as the game does: it logs in, saves, fights in the arena, talks
// in its guild and moves on the kingdom's map, waiting for each reply before it sends the next request. Any reply
// that the rules would not give is counted as an error, and so is any fault that the server reports.

#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/CrowdPlayer.h"

namespace {

using crowd::Tally;

void Crowd(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    const auto seconds = std::chrono::seconds(state.range(1));
    LoadedServer server;
    Tally tally;
    double wallSeconds = 0;
    for (auto _ : state) {
        const crowd::Clock::time_point start = crowd::Clock::now();
        std::vector<std::jthread> threads;
        for (int index = 0; index < players; ++index) {
            threads.emplace_back([&, index] { crowd::Player(server, tally, index).Play(start + seconds); });
        }
        threads.clear();
        wallSeconds = std::chrono::duration<double>(crowd::Clock::now() - start).count();
    }
    const int errors = tally.Close();
    state.counters["requests"] = static_cast<double>(tally.waits.size());
    state.counters["perSecond"] = static_cast<double>(tally.waits.size()) / wallSeconds;
    state.counters["wallMsP50"] = Percentile(tally.waits, 0.5);
    state.counters["wallMsP99"] = Percentile(tally.waits, 0.99);
    state.counters["moves"] = tally.moves.load();
    state.counters["refusedMoves"] = tally.refusedMoves.load();
    state.counters["errors"] = errors;
    state.counters["longestCallMs"] = server.LongestCallMs();
    if (errors > 0) state.SkipWithError("Some requests failed");
}
BENCHMARK(Crowd)->Name("Server/crowd")->Args({200, 20})->Args({200, 180})->Apply(Once);

}  // namespace
