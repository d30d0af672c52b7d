#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/api/Call.h"
#include "server/endpoints/ArenaEntries.h"
#include "server/endpoints/League.h"

namespace server {

/// The leagues as one call sees them. Made at the start of every call that reads them, it first brings the world up
/// to `now`: the computer players exist, every season that has ended is settled, and the running ones have their
/// computer players' entries.
class Arena {
public:
    /// The share of the Master league that rises to the Wendrel league each season, and of that league that falls.
    static constexpr double kUpRate = 0.2;
    /// The Beginner league is for players who have not cleared this stage.
    static constexpr int kLimitStage = 500;

    explicit Arena(Call& call);

    /// The league of the arena in which the caller fights this season.
    std::string_view LeagueOfCaller();
    std::optional<Entry> Find(int64_t playerId, const League& league, int season);
    /// The caller's entry in the running season.
    std::optional<Entry> FindOwn(const League& league);
    /// As the game's record of the entry, with its standing, name and the ranks of earlier seasons.
    Json RecordOf(const Entry& entry);
    /// As a row of a ranking list.
    Json RowOf(const Entry& entry);

    ArenaEntries entries;

private:
    void SettleEndedSeasons();
    void Settle(const League& league, int season);
    /// The ranks that the player reached in the leagues of that kind, season by season.
    Json PreviousRanksOf(int64_t playerId, const League& league);

    Call& call;
};

}  // namespace server
