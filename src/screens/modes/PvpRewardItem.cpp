#include "screens/modes/PvpRewardItem.h"

#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Treasure.h"
#include "player/records/RankReward.h"

REGISTER_COMPONENT(PvpRewardItem);

namespace {

std::string RankTextOf(const RankReward& reward) {
    if (reward.rank == reward.rankTo) return Localization::Format("{0}위", reward.rank);
    if (reward.isRate) return Localization::Format("상위 {0}%", RoundToInt(reward.rankTo * 100.0));
    return Localization::Format("{0}~{1}위", reward.rank, reward.rankTo);
}

}  // namespace

Handle<PvpRewardItem> PvpRewardItem::Create(const Handle<Node>& parent, const RankReward& reward) {
    const auto item = PoolingSystem::Instance()->InstantiateAPS<PvpRewardItem>("PvpRewardItem", false);
    item->icon->SetSprite(ResourceManager::GetRankBadge(static_cast<int>(reward.rank)));
    item->rankText->SetText(RankTextOf(reward));
    item->SetTreasure(RankReward::GetTreasure(reward.rewardType1, reward.rewardValue1), 0);
    item->SetTreasure(RankReward::GetTreasure(reward.rewardType2, reward.rewardValue2), 1);
    item->SetTreasure(RankReward::GetTreasure(reward.rewardType3, reward.rewardValue3), 2);
    item->node().SetParent(parent);
    item->node().SetActive(true);
    return item;
}

void PvpRewardItem::Bind(Binder& bind) {
    bind.Field("icon", icon);
    bind.Field("rankText", rankText);
    bind.Field("rewardImages", rewardImages);
    bind.Field("rewardText", rewardText);
}

void PvpRewardItem::SetTreasure(const std::shared_ptr<Treasure>& item, int slot) {
    const bool isShown = item->count != 0;
    rewardImages.at(slot)->SetVisible(isShown);
    rewardText.at(slot)->SetVisible(isShown);
    if (!isShown) return;
    rewardImages[slot]->SetSprite(item->GetIconSprite());
    rewardText[slot]->SetText(item->GetTitle());
    rewardText[slot]->SetColor(item->GetColor());
}
