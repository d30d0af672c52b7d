#pragma once

#include <memory>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"
#include "engine/time/Clock.h"
#include "player/Calendar.h"

class KdRankRewardListItem;
class ScrollView;
inline namespace Datas {
class RankReward;
}  // namespace Datas

/// What the kingdom's ranking pays at a season's end: the guild's seal and a second reward for each range of
/// places. The table is kept an hour, the same for every season.
class KdRankRewardList : public SceneSingleton<KdRankRewardList>, public IPressedBackKey {
public:
    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    static Handle<KdRankRewardList> Show(const Handle<Node>& parent, int season);
    void Hide();

protected:
    void OnCreated() override;

private:
    void Init();
    void ClearUIItems();
    void RequestList();
    void InitList();

    Handle<ScrollView> scrollRect;
    std::vector<Handle<KdRankRewardListItem>> rows;
    int season = 0;

    static inline DateTime lastUpdateTime = kLongAgo;
    static inline std::vector<std::shared_ptr<RankReward>> rewards;
};
