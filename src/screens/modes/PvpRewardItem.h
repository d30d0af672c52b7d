#pragma once

#include "screens/modes/RankRewardRow.h"

inline namespace Datas {
class RankReward;
}  // namespace Datas

/// One row of the season rewards: the positions it covers and up to three rewards.
class PvpRewardItem : public RankRewardRow {
public:
    static Handle<PvpRewardItem> Create(const Handle<Node>& parent, const RankReward& reward);
    void Bind(Binder& bind) override;

private:
    Handle<Image> icon;
};
