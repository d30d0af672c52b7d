/*
 * Works out whole step seconds and a unit's battle bonus, whose parts BattleBonusOf fills from the
 * ground alone and Sum then adds.
 */
#include "protocol/KingdomRules.h"

#include <algorithm>
#include <cmath>

#include "protocol/GuildRanks.h"

namespace protocol {
namespace {

constexpr float kOfficerBonus = 0.1f;
constexpr float kSubMasterBonus = 0.2f;
constexpr float kMasterBonus = 0.3f;
constexpr float kCastleBonus = 0.5f;
constexpr float kTerritoryBonus = 0.3f;
constexpr float kTowerBonus = 0.2f;
/// Each whole point of fatigue takes this much off.
constexpr float kFatiguePenalty = -0.01f;

// Ranks match exactly, so a number between officer and submaster brings nothing.
float RankBonus(int rank) {
    switch (rank) {
        case GuildRank::kOfficer: return kOfficerBonus;
        case GuildRank::kSubMaster: return kSubMasterBonus;
        case GuildRank::kMaster: return kMasterBonus;
        default: return 0;
    }
}

}  // namespace

int StepSeconds(double moveTime, bool isDiagonal) {
    // Rounded down after the √2: 5 seconds become 7 on a diagonal.
    return static_cast<int>(std::floor((isDiagonal ? std::sqrt(2.0) : 1.0) * moveTime));
}

float BattleBonus::Sum() const {
    // Each float addition rounds, so another order could change the last digits.
    float sum = rank;
    sum += castle;
    sum += territory;
    sum += towers;
    sum += fatigue;
    return sum;
}

BattleBonus BattleBonusOf(const BonusGround& ground) {
    BattleBonus bonus;
    bonus.rank = RankBonus(ground.rank);
    bonus.castle = ground.onCastle ? kCastleBonus : 0;
    bonus.territory = ground.onTerritory ? kTerritoryBonus : 0;
    // Too little food drops every tower; otherwise 14 towers count as 10.
    bonus.watchTowers = ground.guildFood >= kTowerFood ? std::min(ground.watchTowers, kWatchTowersCounted) : 0;
    bonus.towers = static_cast<float>(bonus.watchTowers) * kTowerBonus;
    // Truncated first, so 37.9 fatigue costs 0.37.
    bonus.fatigue = static_cast<float>(std::trunc(ground.fatigue)) * kFatiguePenalty;
    return bonus;
}

}  // namespace protocol
