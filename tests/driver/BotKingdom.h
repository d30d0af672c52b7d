#pragma once

#include "driver/BotHand.h"
#include "engine/base/Geometry.h"

inline namespace Datas {
class KdUser;
}

/// A guild member's turn on the kingdom's map, through the tile panel as a player uses it: it lends the kingdom a
/// hero of the rest bench in the castle (the shopping hires one while none is there), rests a tired unit, brings loot
/// home, loots a resource that it stands on, works on or asks for a building there, and otherwise walks to the nearest
/// place for one of those in sight. One step a visit, since each takes the unit a while.
class BotKingdom {
public:
    explicit BotKingdom(BotHand& hand) : hand(hand) {}

    /// From the world tab.
    void Run();

private:
    bool OpenMap();
    /// Opens the tile panel of a cell near the unit, which the map opens at.
    bool TouchCell(Vec2 cell);
    void CloseCell();
    void LendHero(const KdUser& unit);
    bool Loot(const KdUser& unit);
    bool Build(const KdUser& unit);
    bool MoveTo(Vec2 cell, const char* mode);
    /// The nearest cell in sight where a building may be asked for, else the nearest lootable resource that the guild
    /// does not hold or building of the guild, else the unit's own cell.
    Vec2 NextGoal(const KdUser& unit) const;
    /// The guild's territory nearest to the unit, or its own cell when the guild holds none.
    Vec2 NearestTerritory(const KdUser& unit) const;

    BotHand& hand;
};
