#pragma once

#include "server/api/Call.h"

namespace server {

/// The end of a kingdom season, settled when the next season's map is first made: the guilds ranked by the
/// artifacts that they gathered, each rank's reward from the Kingdom table, the guild's seal ("ReturnBonus") set to
/// the reward's level, and every guild's stock emptied for the new map.
class KingdomSeasons {
public:
    explicit KingdomSeasons(Call& call) : call(call) {}

    /// Settles every season before `season` that had a map and is not settled yet.
    void SettleBefore(int season);

private:
    void Settle(int season);

    Call& call;
};

}  // namespace server
