#pragma once

#include <cstdint>
#include <optional>

#include "protocol/GuildRanks.h"

namespace server {

class Database;

namespace GuildRank = protocol::GuildRank;

/// The computer's players, who fill the seeded guilds and ask to join the players', take the ids from here on.
inline constexpr int64_t kFirstComputerPlayerId = 900'000'000;

/// The one guild that a player is a member of.
struct GuildMembership {
    int64_t guildId = 0;
    /// Above `GuildRank::kWaiting`: requests to join are no membership.
    int rank = 0;
};

/// None while the player is in no guild, also while its requests wait.
std::optional<GuildMembership> FindGuildMembership(Database& database, int64_t playerId);

}  // namespace server
