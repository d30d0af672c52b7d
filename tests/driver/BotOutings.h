#pragma once

#include "driver/BotHand.h"

class BattleField;

/// The side modes that a plain player visits between stages, through the same taps on the same screens: the day's
/// free weekday dungeon, the hidden dungeons found on the way, the arena and sky tower while there are tickets, the
/// world boss gates while an entry is free, and from stage 500 a guild and the kingdom (see `BotKingdom`); then its
/// errands (see `BotErrands`). It never pays diamonds.
class BotOutings {
public:
    explicit BotOutings(Game& game) : game(game), hand(game) {}

    /// Visits what is open now and comes back to the expedition.
    void Run();
    /// What the bot does on the field every second, in a side fight as on the expedition.
    static void FightTurn(const BattleField& field);

private:
    void WeekdayDungeon();
    void HiddenDungeon();
    void Arena();
    void SkyTower();
    void WorldBoss();
    /// Joins a guild, runs its daily round and every ten minutes takes a step on the kingdom's map.
    void Guild();
    void GuildRound();
    /// Answers the nickname popup of a player who has no name yet, which the modes that show the player to others
    /// open first; false when the name was not taken.
    bool NameIfAsked();
    /// Plays a side fight to its end and leaves it for the expedition.
    void FightThrough();
    /// Closes whatever is open over the field.
    void BackToField();

    Game& game;
    BotHand hand;
};
