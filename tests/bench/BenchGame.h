#pragma once

#include <filesystem>
#include <optional>
#include <string>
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

/// The driver's steps by which the late game's player, who has no name yet, takes one and joins the first guild that
/// the search offers.
inline const std::string kJoinGuild =
    "tap WorldTab; tap \"길드 검색\"; tap 즉시가입; type Wayfarer; tap okButton; tap 확인";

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

/// The resident memory of the process by kind of mapping, in MiB.
struct MemoryShares {
    /// The main arena of the allocator, which the process grows with `brk`.
    double heap = 0;
    /// The other arenas, large blocks, thread stacks and what the drivers map without a file.
    double otherAnonymous = 0;
    double files = 0;

    double Resident() const { return heap + otherAnonymous + files; }
};
MemoryShares ReadMemoryShares();

/// Keeps the shares of the highest resident size seen, for a benchmark that looks now and then.
class PeakShares {
public:
    /// Reads the shares again only when the resident size has grown, since that takes a millisecond or two.
    void Look();
    /// The shares at the highest, as counters beside the process's own peak.
    void Report(benchmark::State& state) const;

private:
    double highest = 0;
    MemoryShares atHighest;
};
