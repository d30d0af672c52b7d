#pragma once

#include <cstdint>
#include <string>

#include "core/net/QZData.h"
#include "engine/time/Clock.h"

inline namespace Datas {

/// One player's standing against one world boss.
class WorldBossRank : public QZData {
public:
    int64_t id = 0;
    /// The boss.
    int64_t infoId = 0;
    int accountId = 0;
    int playerId = 0;
    std::string userName;
    double point = 0;
    /// Entries made.
    int battle = 0;
    /// Kills, in tenths of a boss.
    double killRate = 0;
    DateTime saveTime;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
