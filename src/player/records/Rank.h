#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/net/QZData.h"
#include "player/records/RankInfo.h"

inline namespace Datas {

class Equip;

/// One player's entry in one league: the standing, and a snapshot of the line-up for others to fight.
class Rank : public QZData {
public:
    RankInfo::Type type = RankInfo::Type::Unknown;
    /// The season.
    int num = 0;
    int64_t accountId = 0;
    int64_t playerId = 0;
    std::string server;
    std::string userName;
    std::string guildName;
    std::string guildCode;
    int guildLevel = 0;
    int isIgnore = 0;
    int rank = 0;
    /// The position as a share of the league.
    float rankRate = 0;
    /// Of the sky tower.
    int floor = 0;
    int point = 0;
    /// Fights this season.
    int battle = 0;
    int win = 0;
    int lose = 0;
    int winStreak = 0;
    // The three lists below, as JSON.
    std::string heroes;
    std::string equips;
    std::string previousRanks;
    std::string curEnemyIds;
    DateTime saveTime;
    double offensivePoint = 0;
    double defencePoint = 0;

    // Not saved.
    bool isServerData = false;
    std::vector<std::shared_ptr<Creature>> heroList;
    std::vector<std::shared_ptr<Equip>> equipList;
    std::vector<int> previousRankList;

    /// The player's own entry for a season that has none yet.
    static std::shared_ptr<Rank> CreateAndVerify(const RankInfo& rankInfo);
    /// Renews the own line-up from the live player. It may lose heroes but never gains any.
    void VerifyAndRebuidPlayerRank();
    /// Builds the lists from their JSON; a text that is empty or unreadable leaves its list alone.
    void InitFromServer();
    /// Writes the lists as JSON.
    void PrepareToServer();

    void CalculatePoints();
    float battleBonus() const { return bonus; }
    void SetBattleBonus(float battleBonus);
    std::shared_ptr<Creature> GetHeroById(int64_t id) const;
    float GetPvpWinPercent() const;

    void Fields(FieldVisitor& visit) override;

private:
    void RebuildKingdomParty(const std::vector<std::shared_ptr<Creature>>& members);
    void RebuildSnapshot(const RankInfo& season, const std::vector<std::shared_ptr<Creature>>& members);

    float bonus = 0;
};

}  // namespace Datas
