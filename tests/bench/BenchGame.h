#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <benchmark/benchmark.h>

#include "driver/Game.h"
#include "platform/files/TemporaryFolder.h"

/// The driver's game, in the world scene and on a data folder of its own.
class BenchGame {
public:
    enum class Save { New, Late };
    enum class Frames { Undrawn, Drawn };

    BenchGame(Save save, Frames frames);

    static std::filesystem::path LateSaveFile();

    /// Runs the driver's commands, which semicolons separate, and gives the times of their frames.
    FrameStats Play(std::string_view commands);
    FrameStats PlayFrame();
    void SetFrames(Frames frames) { options.drawsEveryFrame = frames == Frames::Drawn; }
    Game& operator*() { return *game; }

private:
    TemporaryFolder folder;
    RunOptions options;
    RunState state;
    std::optional<Game> game;
};

/// For a benchmark that is one stretch of play, and whose figures are its counters.
void Once(benchmark::internal::Benchmark* benchmark);
struct Percentile {
    const char* name;
    double share;
};
constexpr Percentile kMedian{"P50", 0.5};
constexpr Percentile kP99{"P99", 0.99};
constexpr Percentile kLongest{"Max", 1};
/// Adds counters in milliseconds, by the processor and by the wall clock. They differ much only on a busy machine.
void ReportTimes(benchmark::State& state, const FrameStats& frames, std::initializer_list<Percentile> percentiles);

/// Of all the threads of the process, the server's among them.
double CpuSeconds();
double PeakResidentMegabytes();
