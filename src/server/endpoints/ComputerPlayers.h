#pragma once

#include <cstdint>
#include <random>

#include "server/api/Call.h"
#include "server/endpoints/ArenaEntries.h"

namespace server {

struct League;

/// The players whom the server makes up so that one human alone has a full arena: a hundred in each league, each with
/// a name and a strength that stay, and a new standing each season. Their parties are the game's own, made ahead of
/// time at a range of strengths (see `World`); the server only picks one.
class ComputerPlayers {
public:
    static constexpr int64_t kFirstPlayerId = 100001;
    static constexpr int kPerLeague = 100;

    explicit ComputerPlayers(Call& call) : call(call) {}

    static bool IsComputer(int64_t playerId) { return playerId >= kFirstPlayerId && playerId < kLastPlayerId; }

    /// Once, at the first call that needs them. Their names are claimed before any human's.
    void MakeOnce();
    /// Their entries of the running season, made when it is first looked at; false when none were made.
    bool FillSeason(const League& league, int season);
    /// The made party whose power is nearest to `power`, as a line-up that names it; empty when there are none.
    Json PartyNear(double power) const;
    /// A line-up that names a made party, as the party itself; any other as it is.
    Json Expand(const Json& lineUp) const;
    /// The line-up that names the made party of that index. Entries keep only which party they fight with, because the
    /// parties are large and the same for many.
    static Json Reference(size_t party);

private:
    static constexpr int64_t kLastPlayerId = 150000;

    Json PartyAtShare(double share) const;
    std::mt19937 RandomFor(int64_t playerId, int season) const;

    Call& call;
};

}  // namespace server
