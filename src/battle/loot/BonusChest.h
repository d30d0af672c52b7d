#pragma once

#include "engine/base/Geometry.h"

class BattleField;

/// Now and then leaves a chest by the road of an expedition stage, at `position`: diamonds for a video, gold or
/// equipment pieces.
void RollBonusChest(const BattleField& field, Vec2 position);
