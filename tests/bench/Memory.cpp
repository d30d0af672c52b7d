// Whether a long game grows. `bench.EightHours` in `./check --long` fails when it does.

#include "bench/BenchGame.h"
#include "driver/Reports.h"
#include "engine/scene/Scene.h"

namespace {

using enum BenchGame::Save;
using enum BenchGame::Frames;

struct Size {
    double megabytes = 0;
    double nodes = 0;
};

/// The most that an hour reaches: a single look would catch a crowded stage or an empty one by chance. Drawing one
/// second in ten is enough to fill the caches of pictures and glyphs.
Size PlayAnHour(BenchGame& game) {
    constexpr int kLooks = 360;
    Size most;
    for (int look = 0; look < kLooks; ++look) {
        game.SetFrames(Undrawn);
        game.Play("bot 9");
        game.SetFrames(Drawn);
        game.Play("wait 1");
        most = {std::max(most.megabytes, ResidentMegabytes()), std::max<double>(most.nodes, Scene::Get().NodeCount())};
    }
    return most;
}

/// What the last hour does that a long game must not: grow by a tenth over the first, or reach 200 MB.
std::string Misses(const Size& first, const Size& last) {
    constexpr double kMostGrowth = 1.1;
    constexpr double kMostMegabytes = 200;
    std::string misses;
    if (last.megabytes >= first.megabytes * kMostGrowth) misses += "memory grows by a tenth or more; ";
    if (last.nodes >= first.nodes * kMostGrowth) misses += "the nodes grow by a tenth or more; ";
    if (std::max(first.megabytes, last.megabytes) >= kMostMegabytes) misses += "it reaches 200 MB; ";
    return misses;
}

void EightHours(benchmark::State& state, BenchGame::Save save) {
    constexpr int kHours = 8;
    BenchGame game(save, Undrawn);
    for (auto _ : state) {
        const Size first = PlayAnHour(game);
        for (int hour = 2; hour < kHours; ++hour) PlayAnHour(game);
        const Size last = PlayAnHour(game);
        state.counters = {{"mbHour1", first.megabytes},
                          {"mbHour8", last.megabytes},
                          {"nodesHour1", first.nodes},
                          {"nodesHour8", last.nodes}};
        if (const std::string miss = Misses(first, last); !miss.empty()) state.SkipWithError(miss.c_str());
    }
}
BENCHMARK_CAPTURE(EightHours, newGame, New)->Apply(Once);
BENCHMARK_CAPTURE(EightHours, lateGame, Late)->Apply(Once);

}  // namespace
