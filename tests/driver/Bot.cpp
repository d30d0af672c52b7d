#include "driver/Bot.h"

#include "battle/field/BattleField.h"
#include "battle/world/WorldManager.h"
#include "core/app/SceneNames.h"
#include "driver/BotOutings.h"
#include "driver/BotShopping.h"
#include "driver/Game.h"
#include "driver/TutorialReader.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"

namespace {

constexpr double kTurnSeconds = 1;
/// Gold is spent at every turn, and the rest at every so many.
constexpr int kTurnsPerErrand = 10;
/// Side modes are looked at every so many.
constexpr int kTurnsPerOuting = 60;
constexpr double kStuckSeconds = 300;
constexpr double kLongestReturn = 60;
/// A tutorial's taps come one after another, as a player reads the lines.
constexpr double kReadingSeconds = 0.5;
constexpr int kMostTutorialTaps = 40;

bool IsInWorld() {
    return Scene::Get().Name() == kMainScene;
}

}  // namespace

void Bot::Play(double seconds) {
    if (!IsInWorld()) throw std::runtime_error("it must come after `enter`");
    for (const double end = game.state.clockSeconds + seconds; game.state.clockSeconds < end; ++turn) {
        TakeTurn();
        game.Wait(kTurnSeconds);
    }
}

void Bot::TakeTurn() {
    for (int taps = 0; taps < kMostTutorialTaps && TutorialReader(game).Step(); ++taps) game.Wait(kReadingSeconds);
    if (WorldManager::CheckExistPopup()) return game.PressBack();
    const BattleField& field = *BattleField::Instance();
    if (!field.stageInfo) return;
    BotOutings::FightTurn(field);
    const bool runsErrands = turn % kTurnsPerErrand == 0;
    if (runsErrands) BotShopping::SortOutBag();
    if (habit == Habit::Miserly) return;
    if (runsErrands) {
        BotShopping::StrengthenHeroes(game.state.botWantsHero);
        BotShopping::ImproveWornGear();
    }
    BotShopping::SpendGold();
    if (turn % kTurnsPerOuting == 0) VisitSideModes();
    if (IsStuck() && Player::main().stage >= Player::ReturnMinStage) ReturnToTown();
}

bool Bot::IsStuck() {
    RunState& state = game.state;
    if (const int stage = Player::main().currentTopClearStage; std::exchange(state.botStage, stage) != stage) {
        state.botStageSeconds = state.clockSeconds;
    }
    return state.clockSeconds - state.botStageSeconds >= kStuckSeconds;
}

/// The expedition waits meanwhile, so the time away does not count towards being stuck.
void Bot::VisitSideModes() {
    const double start = game.state.clockSeconds;
    BotOutings(game).Run();
    game.state.botStageSeconds += game.state.clockSeconds - start;
}

void Bot::ReturnToTown() {
    WorldManager::Instance()->ReturnGame(1);
    const bool isBack =
        game.WaitUntil([] { return !IsInWorld(); }, kLongestReturn) && game.WaitUntil(&IsInWorld, kLongestReturn);
    if (!isBack) throw std::runtime_error("the return to town does not end");
}
