#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/Json.h"

namespace server {

/// What the server's own world is made of, and which it never sends whole: the parties and names of the computer
/// players, written by a program of the game, the season rewards of each league and the guilds' items. A folder
/// without them has no computer players, pays no season rewards and gives guilds no items.
struct World {
    explicit World(const std::filesystem::path& folder);

    /// Each with "power", "offensivePoint", "defencePoint" and the game's own "heroes" and "equips" texts, weakest
    /// first.
    Json parties = Json::array();
    std::vector<std::string> names;
    /// League name → the rows of its reward table, best first.
    Json rankRewards = Json::object();
    /// The guilds' upgrades, with their prices and limits.
    Json guildItems = Json::array();
};

}  // namespace server
