/*
 * Keeps one shown name per player and finds it again by a lower-case key, which makes names that
 * differ only in case collide. Claim asks HolderOf before it writes, while NameOf can also fall
 * back on the guild tables.
 */
#include "server/endpoints/PlayerNames.h"

#include "platform/codec/Unicode.h"
#include "server/api/Refusal.h"
#include "server/storage/Database.h"
#include "server/storage/Guilds.h"

namespace server {

std::string PlayerNames::NameOf(int64_t playerId) {
    auto row = database.Query("SELECT name FROM player_names WHERE player_id = ?", playerId);
    if (row.executeStep()) return row.getColumn(0).getString();
    // Below this id there is no guild name to fall back on, so a player without a row has no name.
    if (playerId < kFirstComputerPlayerId) return "";
    // A member of the computer's guilds goes by the name that its guild knows.
    auto member = database.Query("SELECT name FROM guild_members WHERE player_id = ? AND rank > 0", playerId);
    return member.executeStep() ? member.getColumn(0).getString() : "";
}

std::optional<int64_t> PlayerNames::HolderOf(const std::string& name) {
    auto holder = database.Query("SELECT player_id FROM player_names WHERE name_key = ?", unicode::ToLower(name));
    return holder.executeStep() ? std::optional(holder.getColumn(0).getInt64()) : std::nullopt;
}

bool PlayerNames::Claim(int64_t playerId, const std::string& name) {
    // Only letters and digits pass, so a name can carry no markup.
    if (unicode::CheckName(name) != unicode::NameFault::None) {
        throw Refusal(Code::BadRequest, "The name breaks the rules of names");
    }
    const std::string key = unicode::ToLower(name);
    // The holder may claim the name again, so "Anna" can become "ANNA": the key stays "anna" and
    // only the spelling changes.
    if (const auto holder = HolderOf(name); holder && *holder != playerId) return false;
    // A player has a single row, so a new name overwrites the old one and frees it for others.
    database.Execute(
        "INSERT INTO player_names (player_id, name_key, name) VALUES (?, ?, ?) "
        "ON CONFLICT (player_id) DO UPDATE SET name_key = excluded.name_key, name = excluded.name",
        playerId, key, name);
    return true;
}

}  // namespace server
