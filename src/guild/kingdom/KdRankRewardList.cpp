/*
 * Fills the reward sheet: opening it clears the old rows, and for a logged-in player `RefreshList`
 * makes new ones from the shared table, at once while that is fresh, else after a download.
 */
#include "guild/kingdom/KdRankRewardList.h"

#include "core/net/Api.h"
#include "guild/kingdom/KdRankRewardListItem.h"
#include "player/records/RankInfo.h"
#include "player/records/RankReward.h"
#include "protocol/RankApi.h"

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
    // `rewards` is static, so this step captures nothing and the table outlives the sheet.
    const auto keep = [](const NetworkData& reply) {
        rewards = reply.items.Get<std::vector<std::shared_ptr<RankReward>>>(protocol::GetRewardList::kRankRewards);
    };
    Api::Send<protocol::GetRewardList>({.type = EnumName(RankInfo::Type::Kingdom), .num = season}, Keeping(keep),
                                       {.showsBusy = true});
}

void KdRankRewardList::InitList() {
    // A second reply can land on rows already made, so they go first and no place is listed twice.
    ClearUIItems();
    for (const auto& reward : rewards) rows.push_back(KdRankRewardListItem::Create(&Content(), *reward));
}
