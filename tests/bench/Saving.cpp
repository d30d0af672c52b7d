// The late-game save on its way out and back in.

#include <simdjson.h>

#include "bench/BenchGame.h"
#include "driver/Reports.h"
#include "player/DataManager.h"
#include "player/Player.h"

namespace {

using enum BenchGame::Save;
using enum BenchGame::Frames;

/// All that a frame does for an upload: write, store the local copy, sign, compress and send.
void Upload(benchmark::State& state) {
    constexpr int kUploads = 100;
    BenchGame game(Late, Undrawn);
    FrameStats uploads;
    for (auto _ : state) {
        for (int count = 0; count < kUploads; ++count) {
            const Stopwatch stopwatch;
            DataManager::Instance()->SaveWithServer(false, false);
            uploads.Add(0, stopwatch, 0);
            game.Play("wait 0.2");
        }
    }
    ReportTimes(state, uploads, {kMedian, kLongest});
}
BENCHMARK(Upload)->Name("Save/upload")->Apply(Once);

void Write(benchmark::State& state) {
    BenchGame game(Late, Undrawn);
    for (auto _ : state) benchmark::DoNotOptimize(SaveDocument());
    state.counters["kB"] = static_cast<double>(SaveDocument().size()) / 1000;
}
BENCHMARK(Write)->Name("Save/write");

void Read(benchmark::State& state) {
    BenchGame game(Late, Undrawn);
    const std::string document = SaveDocument();
    for (auto _ : state) benchmark::DoNotOptimize(DataManager::ConvertJsonToData<Player>(document));
}
BENCHMARK(Read)->Name("Save/read");

/// The yardstick for reading: simdjson's own parse of the same bytes into its tape, which the reader starts from.
void RawParse(benchmark::State& state) {
    BenchGame game(Late, Undrawn);
    const simdjson::padded_string document(SaveDocument());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(document).get(root)) state.SkipWithError("The save is not JSON");
        benchmark::DoNotOptimize(root);
    }
    state.counters["kB"] = static_cast<double>(document.size()) / 1000;
}
BENCHMARK(RawParse)->Name("Save/simdjson");

}  // namespace
