#pragma once

#include <cstdint>

#include "protocol/KingdomRules.h"
#include "server/api/Call.h"
#include "server/endpoints/KingdomUnit.h"

namespace server {

class KingdomWorld;

/// Fights between units of two guilds on one cell. The server opens the fight, computes both sides' battle bonus
/// and takes from the game only which side won; a fight that stays unanswered past its time is the attacker's loss.
class KingdomFights {
public:
    static constexpr int kLimitSeconds = 180;
    static constexpr int64_t kRespawnSeconds = 600;
    /// How long an attack on a peaceful unit, or looting another guild's land, shows the unit to everybody.
    static constexpr int64_t kChaoticSeconds = 1800;

    KingdomFights(Call& call, KingdomWorld& world) : call(call), world(world) {}

    /// The unit's battle bonus: its guild rank, the castle, territory and watch towers of its guild around it, and its
    /// fatigue, summed in single precision.
    float BattleBonus(const KingdomUnit& unit) const;
    /// Opens a fight of `attacker` against the unit `targetId`; the reply's "limitTime", "myRank" and "enemyRank".
    Json Open(KingdomUnit& attacker, int64_t targetId);
    /// Closes the open fight of `attacker`, or wins at once against a unit on its cell that has no party.
    void Finish(KingdomUnit& attacker, bool isWin, int64_t targetId);
    /// Settles the open fight of the unit `attackerId` at the moment `at`.
    void Resolve(int64_t attackerId, bool isWin, int64_t at);
    /// The fight of `attacker` has reached its time: a player who never answered lost it; a computer's is decided
    /// by the two parties.
    void Expire(int64_t attackerId, int64_t at);
    /// `attacker` falls on `target` at `at`, for a fight of `seconds`.
    void Engage(KingdomUnit& attacker, KingdomUnit& target, int64_t at, int64_t seconds);
    /// Whether the unit has a party to fight with: a player's kingdom entry, or a computer's made party.
    bool HasParty(const KingdomUnit& unit);
    /// Gives each computer unit of the season that has none an entry of the Kingdom league with the made party that
    /// it fights with, so that the season's ranking lists the computer's members beside the players and counts their
    /// fights as it counts the players'.
    void EnterComputers();

private:
    /// The unit's kingdom party as the game's `Rank` record, carrying the server's bonus.
    Json RankOf(const KingdomUnit& unit, bool& hasParty);
    /// The party's power, as the arena measures it, with the battle bonus applied; 0 without a party.
    double StrengthOf(const KingdomUnit& unit);
    /// The made party that a computer's member fights with.
    const Json* ComputerParty(const KingdomUnit& unit) const;
    void Log(const KingdomUnit& unit, const KingdomUnit& other, const char* code, bool isWin, double food,
             double artifact, int64_t at);
    /// The fight in the season's record of the unit's kingdom entry, where it has one.
    void CountOnEntry(const KingdomUnit& unit, bool isWin);
    /// Where a beaten unit comes back: its guild's castle, or where it fell.
    void Respawn(KingdomUnit& unit, int64_t at);

    Call& call;
    KingdomWorld& world;
};

}  // namespace server
