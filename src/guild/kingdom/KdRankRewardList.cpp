#include "guild/kingdom/KdRankRewardList.h"

#include "guild/kingdom/KdRankRewardListItem.h"
#include "player/records/RankReward.h"

REGISTER_COMPONENT(KdRankRewardList);

void KdRankRewardList::Bind(Binder& bind) {
    BindList(bind);
}

Handle<KdRankRewardList> KdRankRewardList::Show(const Handle<Node>& parent, int season) {
    return Open(parent, season);
}

void KdRankRewardList::Hide() {
    ClearUIItems();
    SetVisible(false);
}

void KdRankRewardList::Init() {
    scrollRect->ScrollToTop();
    ClearUIItems();
    RefreshList();
}

void KdRankRewardList::ClearUIItems() {
    RemoveRows();
}

void KdRankRewardList::RequestList() {
    JsonMap request;
    request.Set("type", "Kingdom").Set("num", season);
    Download("get_rewardlist_v2.php", request, [](const NetworkData& reply) {
        rewards = reply.items.Get<std::vector<std::shared_ptr<RankReward>>>("rankRewards");
    });
}

void KdRankRewardList::InitList() {
    ClearUIItems();
    for (const auto& reward : rewards) rows.push_back(KdRankRewardListItem::Create(&Content(), *reward));
}
