// How many times as fast as real time the game runs, by the processor time that it takes.

#include "battle/field/BattleField.h"
#include "bench/BenchGame.h"
#include "model/EquipDice.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

namespace {

using enum BenchGame::Save;
using enum BenchGame::Frames;

constexpr int kCrowdGrade = 5;

/// The most crowded fight there is, with larger groups than it usually rolls, so that it has over fifty enemies.
void StartTreasureDungeon() {
    const auto stage = Stage::CreateTreasureDungeonStage(Player::main().stage, kCrowdGrade, EquipDice::Type::Arm);
    stage->density *= 1.4f;
    BattleField::Instance()->StartStage(stage);
}

void Expedition(benchmark::State& state, BenchGame::Save save) {
    BenchGame game(save, Undrawn);
    for (auto _ : state) {
        const double start = CpuSeconds();
        const FrameStats frames = game.Play("bot 1800");
        state.counters["timesRealTime"] = frames.GameSeconds() / (CpuSeconds() - start);
    }
}
BENCHMARK_CAPTURE(Expedition, newGame, New)->Apply(Once);
BENCHMARK_CAPTURE(Expedition, lateGame, Late)->Apply(Once);

/// The fight starts over whenever it ends.
void CrowdedFight(benchmark::State& state, BenchGame::Frames frames) {
    constexpr int kSeconds = 300;
    BenchGame game(Late, frames);
    const BattleField& field = *BattleField::Instance();
    for (auto _ : state) {
        const double start = CpuSeconds();
        for (int second = 0; second < kSeconds; ++second) {
            if (second == 0 || field.stageInfo->isEndStage) StartTreasureDungeon();
            (*game).Wait(1);
        }
        state.counters["timesRealTime"] = kSeconds / (CpuSeconds() - start);
        state.counters["enemies"] = field.GetAllEnemyCount();
    }
}
BENCHMARK_CAPTURE(CrowdedFight, undrawn, Undrawn)->Apply(Once);
BENCHMARK_CAPTURE(CrowdedFight, drawn, Drawn)->Apply(Once);

/// The longest that building a stage and the frame after it take, the first of each kind of monster included. The
/// frame is timed by its own stopwatch, which leaves out the driver's rest after it.
void BuildStage(benchmark::State& state, void (*start)()) {
    constexpr int kStages = 100;
    BenchGame game(Late, Drawn);
    FrameStats builds;
    for (auto _ : state) {
        for (int count = 0; count < kStages; ++count) {
            const Stopwatch building;
            start();
            const double cpu = building.CpuMilliseconds();
            const double wall = building.WallMilliseconds();
            const FrameStats frame = game.PlayFrame();
            builds.cpu.Add(cpu + frame.cpu.LongestMilliseconds());
            builds.wall.Add(wall + frame.wall.LongestMilliseconds());
            (*game).Wait(1);
        }
    }
    ReportTimes(state, builds, {kMedian, kLongest});
}

void StartNextStage() {
    BattleField::Instance()->StartStage(Player::main().GetStage(Player::main().stage + 1));
}
BENCHMARK_CAPTURE(BuildStage, expedition, StartNextStage)->Apply(Once);
BENCHMARK_CAPTURE(BuildStage, crowded, StartTreasureDungeon)->Apply(Once);

/// The frames of coming back after so long that all 701 attempts are made: the run, its save and its report.
void OfflineRun(benchmark::State& state) {
    BenchGame game(Late, Drawn);
    // On ground that the party has cleared before, every attempt is won and rolls its rewards.
    BattleField::Instance()->StartStage(Player::main().GetStage(1));
    game.Play("wait 2");
    for (auto _ : state) {
        ReportTimes(state, game.Play("away 400000; expect BackgroundPlayPanel; wait 1"), {kLongest});
    }
    state.counters["stageReached"] = Player::main().stage;
}
BENCHMARK(OfflineRun)->Apply(Once);

}  // namespace
