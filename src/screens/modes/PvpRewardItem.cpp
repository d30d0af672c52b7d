/*
 * Builds one reward row from the pool: Create takes the row, fills the badge, the places and the
 * three reward slots from the record, and only then parents and shows it.
 */
#include "screens/modes/PvpRewardItem.h"

#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/records/RankReward.h"

REGISTER_COMPONENT(PvpRewardItem);

Handle<PvpRewardItem> PvpRewardItem::Create(const Handle<Node>& parent, const RankReward& reward) {
    const auto item = PoolingSystem::Instance()->InstantiateAPS<PvpRewardItem>("PvpRewardItem", false);
    item->icon->SetSprite(ResourceManager::GetRankBadge(static_cast<int>(reward.rank)));
    item->rankText->SetText(reward.GetPlacesText());
    // Slots count from 0 and SetTreasure looks them up with at(), so the prefab must bind at least
    // three images and three labels.
    item->SetTreasure(RankReward::GetTreasure(reward.rewardType1, reward.rewardValue1), 0);
    item->SetTreasure(RankReward::GetTreasure(reward.rewardType2, reward.rewardValue2), 1);
    item->SetTreasure(RankReward::GetTreasure(reward.rewardType3, reward.rewardValue3), 2);
    item->node().SetParent(parent);
    item->node().SetActive(true);
    return item;
}

void PvpRewardItem::Bind(Binder& bind) {
    RankRewardRow::Bind(bind);
    bind.Field("icon", icon);
}
