#pragma once

#include <string>

#include "server/endpoints/Arena.h"

namespace server {

/// The fights of the arena and the sky tower: the opponents offered, the seat, and the result. A player has at most
/// one fight open; the server decides what a result changes, and takes only the party from the game.
class ArenaFights {
public:
    static constexpr int kWinPoints = 20;
    static constexpr int kLossPoints = 10;

    ArenaFights(Call& call, Arena& arena) : call(call), arena(arena) {}

    /// Three entries near the player's own, kept until a refresh or a fight.
    Json Offers(const League& league, bool needRefresh);
    /// Opens a fight against an offered opponent, or the next floor of the tower; the reply's items.
    Json Start(const League& league, const std::string& enemyId);
    /// Closes the open fight with its result, and the points that the game claims for a won floor of the tower. Only a
    /// revive changes a fight that has a result.
    Entry Finish(const League& league, bool isWin, const Json& lineUp, double claimedPoints);

private:
    struct Fight {
        int64_t id;
        std::string result;
        int64_t startedAt;
    };

    /// The caller's entry of the running season, which must have a party.
    Entry OwnEntry(const League& league);
    std::optional<Fight> LastFight(const League& league, int season);
    void Apply(const League& league, Entry& entry, bool isWin, const Fight& fight, double claimedPoints = 0);
    int StartsOfLastDay();

    Call& call;
    Arena& arena;
};

}  // namespace server
