/*
 * Wraps the driver's game for benchmarks and gathers their figures: frame times from the run state
 * that the game and this class share, and processor time and memory from the operating system.
 * Play and PlayFrame clear the shared frame times first, so what they return covers that one call.
 * The memory figures rely on Linux, through /proc and the unit of getrusage.
 */
#include "bench/BenchGame.h"

#include <ctime>
#include <fstream>
#include <ranges>

#include <sys/resource.h>

#include "driver/Commands.h"
#include "driver/Reports.h"
#include "driver/Script.h"
#include "platform/files/Folders.h"

BenchGame::BenchGame(Save save, Frames frames)
    : options{.application = {.dataFolder = folder.path(), .language = "ko"}} {
    // The choice of drawing is set before the game is built from the options, and the late save is
    // given before the game is entered.
    SetFrames(frames);
    game.emplace(options, state);
    if (save == Save::Late) RunCommand(*game, {"given", LateSaveFile()});
    Play("enter; wait 2");
}

std::filesystem::path BenchGame::LateSaveFile() {
    return FindProgramFolder("resources").parent_path() / "tests/journeys/saves/late-game.json";
}

FrameStats BenchGame::Play(std::string_view commands) {
    state.frames = {};
    // Splitting "enter; wait 2" leaves a blank before "wait", which is left to SplitCommand.
    for (const auto command : std::views::split(commands, ';')) {
        RunCommand(*game, SplitCommand(std::string(command.begin(), command.end())));
    }
    return state.frames;
}

FrameStats BenchGame::PlayFrame() {
    state.frames = {};
    game->RunFrame();
    return state.frames;
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1);
}

void ReportTimes(benchmark::State& state, const FrameStats& frames, std::initializer_list<Percentile> percentiles) {
    for (const auto& [name, share] : percentiles) {
        // A percentile named P50 becomes the counters cpuMsP50 and wallMsP50.
        state.counters[std::string("cpuMs") + name] = frames.cpu.Milliseconds(share);
        state.counters[std::string("wallMs") + name] = frames.wall.Milliseconds(share);
    }
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB, and it never falls during the life of the process.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

MemoryShares ReadMemoryShares() {
    constexpr double kKibPerMib = 1024;
    MemoryShares shares;
    std::ifstream smaps("/proc/self/smaps");
    // A mapping's first line has its address range, and a path unless it is anonymous; its figures follow.
    std::string line;
    std::string path;
    bool isMapping = false;
    while (std::getline(smaps, line)) {
        const auto space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::string_view key(line.data(), space);
        // An address range has a hyphen and no colon at its end, whereas the keys of figures end
        // with one.
        if (key.find('-') != std::string_view::npos && !key.ends_with(':')) {
            const auto pathStart = line.find_first_of("/[", space);
            path = pathStart == std::string::npos ? "" : line.substr(pathStart);
            isMapping = true;
        } else if (isMapping && key == "Rss:") {
            // stod skips the blanks and stops at the unit, so "Rss:   2048 kB" adds 2 MiB.
            const double kib = std::stod(line.substr(space));
            if (path == "[heap]") {
                shares.heap += kib / kKibPerMib;
            } else if (path.empty() || path.starts_with('[')) {
                shares.otherAnonymous += kib / kKibPerMib;
            } else {
                shares.files += kib / kKibPerMib;
            }
        }
    }
    return shares;
}

void PeakShares::Look() {
    constexpr double kGrowthMb = 0.25;
    const double resident = ResidentMegabytes();
    // After a reading at 100 MiB, the next comes at 100.25 or more, so the shares may trail the
    // true peak by a little.
    if (resident < highest + kGrowthMb) return;
    highest = resident;
    atHighest = ReadMemoryShares();
}

void PeakShares::Report(benchmark::State& state) const {
    state.counters["heapMbAtPeak"] = atHighest.heap;
    state.counters["otherAnonMbAtPeak"] = atHighest.otherAnonymous;
    state.counters["filesMbAtPeak"] = atHighest.files;
}
