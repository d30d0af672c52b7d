#pragma once

#include <string>

#include "server/Json.h"

namespace server {

struct Call;

/// The reward table of one league: rows best first, each for a range of positions or, with "isRate", of shares of
/// the league, paying up to three kinds of reward ("rewardType1" and "rewardValue1" …).
class SeasonRewards {
public:
    static constexpr int kKinds = 3;

    SeasonRewards(const Json& tables, const std::string& league);

    /// The rows as the game's records, for that season.
    Json Records(const Call& call, int season) const;
    /// What the first row that holds the position pays, as {"type", "value"} pairs; empty when none does.
    Json Earned(int rank, double rankRate) const;

private:
    std::string league;
    Json rows;
};

}  // namespace server
