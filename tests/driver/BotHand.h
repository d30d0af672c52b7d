#pragma once

#include <string_view>

class Game;

/// The bot's hand on the screens: it taps what a player would see and closes what a visit brings up. Each mode that
/// the bot uses for the first time in a game is written to the chronicle.
class BotHand {
public:
    explicit BotHand(Game& game) : game(game) {}

    /// False, after a short wait, when the target is not there to be tapped.
    bool TryTap(std::string_view target, double patience = 2);
    /// Taps the target for as long as one of that name is usable, at most `most` times, and tells how often.
    int TapEach(std::string_view target, int most);
    /// Answers the message boxes and closes the popups that a visit brings up.
    void ClosePopups();
    /// The first use of a mode in this game goes to the chronicle.
    void Note(std::string_view mode);

    Game& game;
};
