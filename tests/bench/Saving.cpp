// The late-game save on its way out and back in.

#include <algorithm>
#include <chrono>
#include <vector>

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

/// The median of the values, which it reorders.
double MedianOf(std::vector<double>& values) {
    const auto middle = values.begin() + static_cast<ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// The read beside its yardstick in short turns of each, so that both meet the core as it is: on a shared machine a
/// core can lose 40 % of its speed for anything from tens of milliseconds to seconds, which, between two benchmarks
/// run one after the other, moves their ratio by more than a change to the reader would. Each turn is a few reads or
/// parses in a row, as in their own benchmarks, and which goes first alternates; the ratio is the median of the
/// turns' ratios.
void ReadBesideParse(benchmark::State& state) {
    constexpr int kInTurn = 8;
    BenchGame game(Late, Undrawn);
    const std::string document = SaveDocument();
    const simdjson::padded_string padded(document);
    simdjson::dom::parser parser;
    const auto timeTurn = [](auto&& work) {
        const auto start = std::chrono::steady_clock::now();
        for (int count = 0; count < kInTurn; ++count) work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kInTurn;
    };
    const auto read = [&] { benchmark::DoNotOptimize(DataManager::ConvertJsonToData<Player>(document)); };
    const auto parse = [&] {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root)) state.SkipWithError("The save is not JSON");
        benchmark::DoNotOptimize(root);
    };
    std::vector<double> reads, parses, ratios;
    for (auto _ : state) {
        const bool readsFirst = reads.size() % 2 == 0;
        const double first = readsFirst ? timeTurn(read) : timeTurn(parse);
        const double second = readsFirst ? timeTurn(parse) : timeTurn(read);
        reads.push_back(readsFirst ? first : second);
        parses.push_back(readsFirst ? second : first);
        ratios.push_back(reads.back() / parses.back());
    }
    state.counters["readMs"] = MedianOf(reads);
    state.counters["simdjsonMs"] = MedianOf(parses);
    state.counters["ratio"] = MedianOf(ratios);
}
BENCHMARK(ReadBesideParse)->Name("Save/readBesideSimdjson")->Iterations(400);

}  // namespace
