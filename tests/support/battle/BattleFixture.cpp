/*
 * Loads the world into a fresh game and runs frames until the first stage exists, after which
 * tests can switch stages or clear a side.
 */
#include "support/battle/BattleFixture.h"

#include "battle/units/CreatureSprite.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"

template <class Game>
InWorld<Game>::InWorld() {
    Scene::Get().Instantiate("Prefabs/World");
    EXPECT_TRUE(this->RunUntil([] { return field().stageInfo != nullptr; }));
}

template <class Game>
void InWorld<Game>::GoToStage(int level) {
    field().StartStage(Player::main().GetStage(level));
}

template <class Game>
void InWorld<Game>::KillAll(Creature::Side side) {
    while (const Handle<CreatureSprite> unit = field().FindAnyCreature(side)) unit->Die();
}

// The template's members are defined in this source file, so each base fixture must be
// instantiated here to link.
template class InWorld<GameFixture>;
template class InWorld<OnlineFixture>;
