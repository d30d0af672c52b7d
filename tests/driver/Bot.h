#pragma once

class Game;

/// A plain greedy player. It casts whatever is ready, opens chests, spends all that it earns (see `BotShopping`),
/// visits the side modes (see `BotOutings`) and returns to town when it is stuck. It watches no videos and spends no
/// diamonds.
class Bot {
public:
    /// A miser fights as well as the other and wears what it finds, but buys nothing.
    enum class Habit { Greedy, Miserly };

    Bot(Game& game, Habit habit) : game(game), habit(habit) {}

    /// A return to town that is under way at the end is seen through.
    void Play(double seconds);

private:
    void TakeTurn();
    bool IsStuck();
    void VisitSideModes();
    void ReturnToTown();

    Game& game;
    Habit habit;
    int turn = 0;
};
