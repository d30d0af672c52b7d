#pragma once

#include <memory>

#include "player/stage/Stage.h"

/// An easy stage of a side mode. Ranked ones field copies of the player's party, against a fresh knight in a duel.
std::shared_ptr<Stage> MakeSideStage(Stage::StageType type);

/// The lowest level of the expedition that is of the type.
int FirstLevelOf(Stage::StageType type);
