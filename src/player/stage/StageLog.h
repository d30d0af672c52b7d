#pragma once

#include <vector>

#include "engine/time/Clock.h"
#include "model/Unit.h"
#include "player/stage/BattleLog.h"
#include "player/stage/Stage.h"

inline namespace Datas {

/// The statistics of one finished fight, queued in the player until the server has them.
class StageLog : public Unit {
public:
    Stage::StageType type = Stage::StageType::Normal;
    int win = 0;
    /// In the arena, the number of the fight within its season.
    int level = 0;
    float time = 0;
    // The party's gold, material and equipment find.
    float gFind = 0;
    float mFind = 0;
    float eFind = 0;
    // Per second: the fastest hero's attacks, and the party's damage, healing and damage taken.
    double atkPs = 0;
    double dmgPs = 0;
    double healPs = 0;
    double takeDmgPs = 0;
    DateTime created;
    /// The player's side and the other.
    std::vector<BattleLog> left;
    std::vector<BattleLog> right;

    StageLog() = default;
    StageLog(const Stage& stage, bool isWin, double gFind, double mFind, double eFind, std::vector<BattleLog> leftLogs,
             std::vector<BattleLog> rightLogs);

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
