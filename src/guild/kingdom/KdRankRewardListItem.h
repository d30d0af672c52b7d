#pragma once

#include <string>

#include "screens/modes/RankRewardRow.h"

inline namespace Datas {
class RankReward;
}  // namespace Datas

/// One row of the kingdom's season rewards: the places that it covers, the guild's seal with its level, and the
/// second reward, which it names as artifacts whatever it is.
class KdRankRewardListItem : public RankRewardRow {
public:
    static Handle<KdRankRewardListItem> Create(const Handle<Node>& parent, const RankReward& reward);

    void Init(const RankReward& reward);

protected:
    std::string TreasureText(const Treasure& item) const override;
};
