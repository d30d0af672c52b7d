#pragma once

class Game;

/// A plain greedy player. It casts whatever is ready, opens chests, spends all that it earns (see `BotShopping`) and
/// returns to town when it is stuck. It watches no videos and spends no diamonds.
class Bot {
public:
    explicit Bot(Game& game) : game(game) {}

    /// A return to town that is under way at the end is seen through.
    void Play(double seconds);

private:
    void TakeTurn();
    bool IsStuck();
    void ReturnToTown();

    Game& game;
    int turn = 0;
};
