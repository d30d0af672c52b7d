#pragma once

#include <memory>
#include <vector>

#include "guild/kingdom/KdSeasonList.h"

inline namespace Datas {
class RankReward;
}  // namespace Datas

/// What the kingdom's ranking pays at a season's end: the guild's seal and a second reward for each range of
/// places. The table is kept an hour, the same for every season.
class KdRankRewardList : public KdSeasonList<KdRankRewardList> {
public:
    KdRankRewardList() : KdSeasonList(std::chrono::minutes(60)) {}
    void Bind(Binder& bind) override;

    static Handle<KdRankRewardList> Show(const Handle<Node>& parent, int season);
    void Hide() override;

private:
    void Init() override;
    void ClearUIItems();
    void RequestList() override;
    void InitList() override;

    static inline std::vector<std::shared_ptr<RankReward>> rewards;
};
