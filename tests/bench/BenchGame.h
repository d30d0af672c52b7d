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
    ~BenchGame();

    static std::filesystem::path LateSaveFile();

    /// Runs the driver's commands, which semicolons separate, and gives the times of their frames.
    FrameStats Play(std::string_view commands);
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
/// Of all the threads of the process, the server's among them.
double CpuSeconds();
double PeakResidentMegabytes();
