#include "driver/Bot.h"

#include "battle/field/BattleField.h"
#include "battle/hud/SkillCoolButton.h"
#include "battle/loot/TreasureBox.h"
#include "battle/units/CreatureSprite.h"
#include "battle/world/WorldManager.h"
#include "core/app/SceneNames.h"
#include "driver/BotShopping.h"
#include "driver/Game.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "player/Player.h"

namespace {

constexpr double kTurnSeconds = 1;
/// Gold is spent at every turn, and the rest at every so many.
constexpr int kTurnsPerErrand = 10;
constexpr double kStuckSeconds = 300;
constexpr double kLongestReturn = 60;

bool IsInWorld() {
    return Scene::Get().Name() == kMainScene;
}

void CastSkills(const BattleField& field) {
    for (const auto& unit : BattleField::Sprites(field.leftSideSprites)) {
        const bool isFighting = unit && unit->creature && unit->creature->status == Creature::Status::Attack;
        if (isFighting && unit->skillCoolButton) unit->skillCoolButton->node().GetInChildren<Button>()->Click();
    }
}

void OpenChests(const BattleField& field) {
    for (const auto& chest : field.effectTransform->GetAllInChildren<TreasureBox>()) {
        if (chest->IsActive() && !chest->NeedsVideo()) chest->OnTouched();
    }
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
    if (WorldManager::CheckExistPopup()) return game.PressBack();
    const BattleField& field = *BattleField::Instance();
    if (!field.stageInfo) return;
    CastSkills(field);
    OpenChests(field);
    const bool runsErrands = turn % kTurnsPerErrand == 0;
    if (runsErrands) BotShopping::SortOutBag();
    if (habit == Habit::Miserly) return;
    if (runsErrands) {
        BotShopping::StrengthenHeroes();
        BotShopping::ImproveWornGear();
    }
    BotShopping::SpendGold();
    if (IsStuck() && Player::main().stage >= Player::ReturnMinStage) ReturnToTown();
}

bool Bot::IsStuck() {
    RunState& state = game.state;
    if (const int stage = Player::main().currentTopClearStage; std::exchange(state.botStage, stage) != stage) {
        state.botStageSeconds = state.clockSeconds;
    }
    return state.clockSeconds - state.botStageSeconds >= kStuckSeconds;
}

void Bot::ReturnToTown() {
    WorldManager::Instance()->ReturnGame(1);
    const bool isBack =
        game.WaitUntil([] { return !IsInWorld(); }, kLongestReturn) && game.WaitUntil(&IsInWorld, kLongestReturn);
    if (!isBack) throw std::runtime_error("the return to town does not end");
}
