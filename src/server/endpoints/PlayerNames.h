#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Database;

/// The names that players show on rankings, humans' and computer players' alike. No two are the same in any letter
/// case, so a name says whom it belongs to.
class PlayerNames {
public:
    explicit PlayerNames(Database& database) : database(database) {}

    /// "" when the player has none yet; a member of the computer's guilds has its guild's name for it.
    std::string NameOf(int64_t playerId);
    /// Who holds the name, in any letter case.
    std::optional<int64_t> HolderOf(const std::string& name);
    /// False when another player holds it. A name that breaks the rules is refused.
    bool Claim(int64_t playerId, const std::string& name);

private:
    Database& database;
};

}  // namespace server
