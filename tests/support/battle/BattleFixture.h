#pragma once

#include "battle/field/BattleField.h"
#include "battle/world/WorldBattleLink.h"
#include "support/core/OnlineFixture.h"

/// Takes a fixture's new game into the world scene, with the HUD but without the pages of the tabs. The first stage
/// has just been built when a test begins.
template <class Game>
class InWorld : public Game {
protected:
    InWorld();

    static BattleField& field() { return *BattleField::Instance(); }

    static void GoToStage(int level);
    /// Kills every unit that fights for the side.
    static void KillAll(Creature::Side side);

private:
    BattleLink::Installed<WorldBattleLink> battleLink;
};

using BattleFixture = InWorld<GameFixture>;
using OnlineBattleFixture = InWorld<OnlineFixture>;
