#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/net/QZData.h"
#include "engine/base/Color.h"
#include "model/Jewel.h"
#include "player/records/WorldBossRank.h"

inline namespace Datas {

class EquipDice;
class RuneDice;
class Stage;

/// A boss that many players fight for one treasure. Its rates are decimal numbers: see "player/Decimal.h".
class WorldBossInfo : public QZData {
public:
    enum class RewardType { Equip, Rune };
    BOOST_DESCRIBE_NESTED_ENUM(RewardType, Equip, Rune)

    int64_t id = 0;
    std::string server;
    std::string code;
    /// On the expedition's scale.
    int level = 0;
    /// The stage that anyone but the finder must have cleared.
    int limitLevel = 0;
    /// Kills needed, and kills so far.
    double total = 0;
    double killRate = 0;
    int finder = 0;
    std::string finderName;
    bool isCompleted = false;
    int userCount = 0;
    int winnerId = 0;
    double pointRate = 0;
    Jewel::Type jewelType = Jewel::Type::Gold;
    /// Jewels for each point.
    double jewelRate = 0;
    RewardType rewardType = RewardType::Equip;
    int equipGrade = 0;
    /// The stage of an item, or the top level of a rune.
    int equipLevel = 0;
    DateTime completedTime;
    DateTime startTime;
    DateTime endTime;

    /// The player's own standing; never null, and not saved.
    std::shared_ptr<WorldBossRank> worldBossRank = std::make_shared<WorldBossRank>();

    /// The boss grows with the player's best hero and with each of the player's kills.
    int GetBossGrade() const;
    std::shared_ptr<Stage> MakeStage() const;

    std::shared_ptr<Jewel> GetJewel() const;
    std::shared_ptr<EquipDice> GetEquipDice() const;
    std::shared_ptr<RuneDice> GetRuneDice() const;
    std::shared_ptr<Treasure> GetTreasureReward() const;

    Color GetColor() const;
    std::string GetRemainTimeText() const;
    std::string GetProgressText() const;
    std::string GetFinderText() const;

    bool IsEnd() const;
    /// The few minutes after the end in which the results are counted.
    bool IsEndDelayTime() const;
    bool IsRewarded() const;
    bool IsNeedReward() const;
    bool IsFinder() const;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
