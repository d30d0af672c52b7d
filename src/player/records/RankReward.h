#pragma once

#include <memory>
#include <string>

#include "core/net/QZData.h"
#include "player/records/RankInfo.h"

inline namespace Datas {

class Treasure;

/// What a range of positions earns at the end of a season.
class RankReward : public QZData {
public:
    RankInfo::Type type = RankInfo::Type::Unknown;
    int num = 0;
    /// Whether the range is in shares of the league rather than in positions.
    bool isRate = false;
    float rank = 0;
    float rankTo = 0;
    std::string rewardType1;
    double rewardValue1 = 0;
    std::string rewardType2;
    double rewardValue2 = 0;
    std::string rewardType3;
    double rewardValue3 = 0;

    /// A blank `Treasure` when the two describe no reward.
    static std::shared_ptr<Treasure> GetTreasure(const std::string& rewardType, double rewardValue);

    /// The places that the row covers, as the reward lists show them: "1위", "2~3위" or "상위 10%".
    std::string GetPlacesText() const;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
