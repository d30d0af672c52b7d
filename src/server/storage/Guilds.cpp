/*
 * Looks up a player's guild and rank in `guild_members`, passing over rows whose rank is 0 or less
 * as if they were absent.
 */
#include "server/storage/Guilds.h"

#include "server/storage/Database.h"

namespace server {

std::optional<GuildMembership> FindGuildMembership(Database& database, int64_t playerId) {
    auto row = database.Query("SELECT guild_id, rank FROM guild_members WHERE player_id = ? AND rank > 0", playerId);
    if (!row.executeStep()) return std::nullopt;
    return GuildMembership{row.getColumn(0).getInt64(), row.getColumn(1).getInt()};
}

}  // namespace server
