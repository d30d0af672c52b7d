// What frames cost while the kingdom's map of size 30 is dragged about: update, layout and the draw list.

#include <string>

#include "bench/BenchGame.h"

namespace {

using enum BenchGame::Save;
using enum BenchGame::Frames;

// The guild comes first, then the tab, the button and a wait for the map's view. Each of the three
// benchmarks starts from this script.
const std::string kOpenKingdom =
    kJoinGuild + "; tap KingdomTabButton; expect contentImage; tap 확인; expect KdUserView; wait 1";

void KingdomScrolling(benchmark::State& state) {
    BenchGame game(Late, Drawn);
    game.Play(kOpenKingdom);
    std::string commands;
    // The steps add up to zero on both axes, as x is -200 + 200 - 300 + 300, so the offsets of a
    // round cancel out.
    for (const char* step : {"-200 0", "0 -200", "200 200", "-300 100", "300 -300", "0 200"}) {
        commands.append("drag KingdomMap ").append(step).append(";");
    }
    for (auto _ : state) {
        // Two rounds make twelve drags. The semicolon that ends each command lets the rounds be
        // joined as they are.
        const FrameStats frames = game.Play(commands + commands);
        ReportTimes(state, frames, {kMedian, kP99, kLongest});
        state.counters["drawCallsMax"] = frames.MostDrawCalls();
    }
}
BENCHMARK(KingdomScrolling)->Apply(Once);

void BaselineWaiting(benchmark::State& state) {
    BenchGame game(Late, Drawn);
    game.Play(kOpenKingdom);
    std::string commands;
    // Twelve waits stand against the twelve drags, with the map open but still.
    for (int i = 0; i < 12; ++i) commands.append("wait 0.4;");
    for (auto _ : state) {
        const FrameStats frames = game.Play(commands);
        ReportTimes(state, frames, {kMedian, kP99, kLongest});
    }
}
BENCHMARK(BaselineWaiting)->Apply(Once);

void OpenKingdom(benchmark::State& state) {
    BenchGame game(Late, Drawn);
    for (auto _ : state) ReportTimes(state, game.Play(kOpenKingdom), {kLongest});
}
BENCHMARK(OpenKingdom)->Apply(Once);

}  // namespace
