#pragma once

class Game;

/// Reads the tutorials through as a player would, by real taps: on the message box, and on whatever the arrow points
/// at.
class TutorialReader {
public:
    explicit TutorialReader(Game& game) : game(game) {}

    /// One tap, when a line is waiting for one; false when none is.
    bool Step();
    /// Steps for that long, waiting while no line is shown.
    void ReadFor(double seconds);

private:
    Game& game;
};
