#include "bench/BenchGame.h"

#include <ctime>
#include <ranges>

#include <sys/resource.h>

#include "driver/Commands.h"
#include "driver/Script.h"
#include "platform/files/Folders.h"

BenchGame::BenchGame(Save save, Frames frames)
    : options{.application = {.dataFolder = folder.path(), .language = "ko"}} {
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
    return static_cast<double>(usage.ru_maxrss) / 1024;
}
