#pragma once

#include <cstdint>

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

private:
    /// The unit's kingdom party as the game's `Rank` record, carrying the server's bonus.
    Json RankOf(const KingdomUnit& unit, bool& hasParty);
    void Log(const KingdomUnit& unit, const KingdomUnit& other, const char* code, bool isWin, double food,
             double artifact, int64_t at);
    /// Where a beaten unit comes back: its guild's castle, or where it fell.
    void Respawn(KingdomUnit& unit, int64_t at);

    Call& call;
    KingdomWorld& world;
};

}  // namespace server
