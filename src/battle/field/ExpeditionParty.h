#pragma once

#include "battle/field/BattleField.h"

/// The player's heroes who go on the expedition. One whose definition is gone stays behind: it could neither walk nor
/// be reached, so a lost stage would never end.
BattleField::Heroes ExpeditionParty();
