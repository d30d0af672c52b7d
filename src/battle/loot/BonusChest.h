#pragma once

class BattleField;

/// Now and then leaves a chest by the road of an expedition stage: diamonds for a video, gold or equipment pieces.
void RollBonusChest(const BattleField& field);
