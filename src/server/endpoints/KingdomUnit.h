#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/KingdomRules.h"
#include "server/api/Call.h"
#include "server/storage/Guilds.h"

namespace server {

/// One row of `kingdom_units` as the kingdom's actions change it: read whole, changed in memory, written whole.
struct KingdomUnit {
    int64_t id = 0;
    int64_t guildId = 0;
    int64_t playerId = 0;
    std::string status = "Idle";
    std::string paths;
    int x = 0;
    int y = 0;
    double fatigue = 0;
    double exp = 0;
    int64_t targetId = 0;
    int64_t attacker = 0;
    int sprint = 0;
    double food = 0;
    double artifact = 0;
    int64_t start = 0;
    int64_t goal = 0;
    int64_t chaotic = 0;
    /// The game's number of the last action that the unit took; `KingdomPlay::Took` alone writes it.
    int64_t lastActionId = 0;

    static std::optional<KingdomUnit> Find(Database& database, int64_t id);
    void Store(Database& database) const;
    /// The name that the unit's guild knows its member by.
    std::string Name(Database& database) const;

    /// Fighting and respawning units do nothing else.
    bool CanAct() const { return status != "Attack" && status != "Respawn"; }
    /// A member of one of the computer's guilds.
    bool IsComputer() const { return playerId >= kFirstComputerPlayerId; }
    bool IsTired() const { return protocol::IsWornOut(fatigue); }
    bool IsChaotic(int64_t now) const { return chaotic > now; }
    void AddFatigue(double points);
};

}  // namespace server
