#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/net/QZData.h"
#include "engine/base/EnumNames.h"
#include "model/Creature.h"
#include "player/Calendar.h"

inline namespace Datas {

class Rank;

/// One season of one league.
class RankInfo : public QZData {
public:
    enum class Type { Unknown, Master, Wendrel, Beginner, TwoTwo, Sky, Kingdom };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Unknown, Master, Wendrel, Beginner, TwoTwo, Sky, Kingdom)

    Type type = Type::Unknown;
    int num = 0;
    /// The largest line-up; 0 means any.
    int heroMax = 0;
    /// The share that moves between the `Master` and `Wendrel` leagues.
    float upRate = 0;
    /// The `Beginner` league is for players who have not cleared this stage.
    int limitStage = 0;
    DateTime startTime = kEndOfTime;
    DateTime endTime = kLongAgo;

    /// True before the season starts, too.
    bool IsEnd() const;
    static std::string GetName(Type type);
    std::string GetTitle() const;
    std::string GetTimeText() const;

    bool CanHero(const Rank& rank, const Creature& creature) const;
    /// The same for every player of this season.
    const std::vector<Creature::HeroCode>& GetSkyBannedHeroes(int floor) const;

    void Fields(FieldVisitor& visit) override;

private:
    mutable std::map<int, std::vector<Creature::HeroCode>> skyBannedHeroes;
};

}  // namespace Datas
