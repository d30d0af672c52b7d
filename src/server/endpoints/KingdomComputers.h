#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/api/Call.h"
#include "server/endpoints/KingdomUnit.h"
#include "server/endpoints/KingdomWorld.h"

namespace server {

/// The computer's guilds on the kingdom map, so that one player alone meets a living kingdom: their units walk, rest,
/// loot, build, work and now and then fall on another guild's unit, the player's included. A computer unit makes up
/// its mind whenever its goal is reached, from what it sees at that moment and a draw seeded by the unit and the
/// moment, so that the kingdom settles to one state whoever asks and however often.
class KingdomComputers {
public:
    /// What a computer unit does next.
    enum class Choice { Attack, GoHome, Rest, Loot, Build, Raid, Forage, Found, Wander, Stand };

    /// What a computer unit sees when it makes up its mind; the choice follows from it and a roll from 0 to 99.
    struct Outlook {
        bool isRaidTargetHere = false;
        bool hasEnemyHere = false;
        bool isCarrying = false;
        bool isOnOwnLand = false;
        bool isTired = false;
        /// Further from its castle than it wanders and forages.
        bool isFarFromHome = false;
        bool canRest = false;
        bool isOnLoot = false;
        bool hasRaidTarget = false;
        bool hasWork = false;
        bool hasLootNear = false;
        bool canFound = false;
        bool isBeingAttacked = false;
    };
    static Choice Choose(const Outlook& outlook, int roll);
    /// The outlook with one thing more seen.
    static Outlook With(Outlook outlook, bool Outlook::*seen) {
        outlook.*seen = true;
        return outlook;
    }

    /// Fatigue from which a computer unit rests where it can.
    static constexpr double kRestingFatigue = 80;
    /// How far a raid goes from the raider's castle, and a forage for loot from the unit.
    static constexpr int kRaidReach = 10;
    static constexpr int kForageReach = 4;
    static constexpr int kWanderReach = 3;
    /// A computer's fight lasts as long as a player's would take to play it.
    static constexpr int64_t kFightSeconds = 120;

    KingdomComputers(Call& call, KingdomWorld& world) : call(call), world(world) {}

    /// A new season's castle, land, farm, watch tower and units of one computer guild.
    void Place(int64_t guildId, KingdomWorld::Cell anchor);
    /// The unit has reached its goal at `at` and does what it chooses next.
    void Decide(KingdomUnit& unit, int64_t at);
    /// The game's stage of the computer member's party, from its guild's level.
    int PartyStageOf(const KingdomUnit& unit) const;

private:
    /// The four sides of a cell, clockwise from north.
    static constexpr int kSideSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

    struct Target {
        int64_t id;
        KingdomWorld::Cell cell;
        /// Of a structure: what its workers do there, "Build" or "Work".
        std::string status;
    };

    /// What the unit sees, but for land to found, as far as the choice of that roll needs it
    /// (KingdomComputersLook.cpp).
    Outlook Look(const KingdomUnit& unit, int64_t at, int roll, std::optional<Target>& enemyHere,
                 std::optional<Target>& raid, std::optional<Target>& work,
                 std::optional<KingdomWorld::Cell>& loot) const;
    /// An attackable unit of another guild on the cell, or the nearest within `reach` of `around`; only a player's
    /// with `isPlayerOnly`.
    std::optional<Target> EnemyNear(const KingdomUnit& unit, KingdomWorld::Cell around, int reach,
                                    bool isPlayerOnly = false) const;
    std::optional<Target> WorkNear(const KingdomUnit& unit) const;
    std::optional<KingdomWorld::Cell> LootNear(const KingdomUnit& unit, int64_t at, int reach) const;
    /// Land next to the guild's territory where it may found a new territory, and whether it can pay.
    std::optional<KingdomWorld::Cell> FoundingSite(const KingdomUnit& unit, double& price) const;

    /// Walks towards the cell, at most `steps` steps; false when there is no way.
    bool WalkTo(KingdomUnit& unit, KingdomWorld::Cell to, int64_t at, size_t steps);
    void Wander(KingdomUnit& unit, int64_t at, uint64_t seed);
    void Stand(KingdomUnit& unit, int64_t at, int64_t seconds);
    void Loot(KingdomUnit& unit, int64_t at);
    void Found(KingdomUnit& unit, KingdomWorld::Cell site, double price, int64_t at);
    void Join(KingdomUnit& unit, const Target& work, int64_t at);
    /// Tells the watching games that the cell changed at `at`.
    void Relay(KingdomWorld::Cell cell, int64_t at);

    Call& call;
    KingdomWorld& world;
};

}  // namespace server
