#pragma once

#include <string_view>

class BattleField;
class Game;

/// The side modes that a plain player visits between stages, through the same taps on the same screens: the day's
/// free weekday dungeon, the hidden dungeons found on the way, the arena and sky tower while there are tickets, the
/// world boss gates while an entry is free, and from stage 500 a guild. It never pays diamonds. Each mode that the bot
/// uses for the first time in a game is written to the chronicle.
class BotOutings {
public:
    explicit BotOutings(Game& game) : game(game) {}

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
    void Guild();
    // The mail, the day's quests, attendance, events and the kingdom join here.

    /// False, after a short wait, when the target is not there to be tapped.
    bool TryTap(std::string_view target, double patience = 2);
    /// Plays a side fight to its end and leaves it for the expedition.
    void FightThrough();
    /// Closes whatever is open over the field.
    void BackToField();
    /// Answers the message boxes that a visit brings up.
    void ClosePopups();
    /// The first use of a mode in this game goes to the chronicle.
    void Note(std::string_view mode);

    Game& game;
};
