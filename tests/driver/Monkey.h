#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

class Game;

/// Plays at random, mostly on controls that are live. Its dice are its own, so the game's draws stay as they would be.
class Monkey {
public:
    Monkey(Game& game, uint64_t seed);

    /// Throws when the game has got stuck or the player has come to harm.
    void Step();

private:
    void CheckForHang(bool hasControls);
    float Roll();
    Vec2 AnyPoint();

    Game& game;
    uint64_t dice;
    int stepsHeldUp = 0;
};
