#pragma once

#include <cstdint>
#include <string>

#include "core/net/QZData.h"
#include "player/Calendar.h"

inline namespace Datas {

/// One line of the season's news: a fight, a loot, a build.
class KdLog : public QZData {
public:
    int64_t id = 0;
    int season = 0;
    int notice = 0;
    int guildId = 0;
    int userId = 0;
    int targetId = 0;
    /// The news shows the codes that end in "Attack" or "Defence".
    std::string code;
    /// Such as "Pvp" or "Loot".
    std::string log;
    /// First player, second player and result, separated by ">".
    std::string info;
    int x = 0;
    int y = 0;
    double food = 0;
    double artifact = 0;
    DateTime created = kLongAgo;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
