/*
 * Makes one row of the season rewards: `Create` instantiates the prefab, fills it through `Init`
 * and then shows it, while `TreasureText` supplies the wording of the second reward.
 */
#include "guild/kingdom/KdRankRewardListItem.h"

#include <fmt/format.h>

#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "model/Treasure.h"
#include "player/records/RankReward.h"

REGISTER_COMPONENT(KdRankRewardListItem);

Handle<KdRankRewardListItem> KdRankRewardListItem::Create(const Handle<Node>& parent, const RankReward& reward) {
    const auto row = Instantiate<KdRankRewardListItem>("Prefabs/Kingdom/KdRankRewardListItem", parent, false);
    row->Init(reward);
    row->SetVisible(true);
    return row;
}

void KdRankRewardListItem::Init(const RankReward& reward) {
    rankText->SetText(reward.GetPlacesText());
    // The seal's level is the first reward's value; each level adds a tenth to the return to town.
    const int level = static_cast<int>(reward.rewardValue1);
    // A value of 3 reads "LV.3" with a bonus of +30%.
    rewardText.at(0)->SetText(fmt::format("{0} LV.{1}\n<size=18>{2}</size>", Localization::Format("왕국의 인장"), level,
                                          Localization::Format("마을귀환 보너스 +{0}%", level * 10)));
    // Index 1 is the second reward, after the seal's text at index 0.
    SetTreasure(RankReward::GetTreasure(reward.rewardType2, reward.rewardValue2), 1);
}

std::string KdRankRewardListItem::TreasureText(const Treasure& item) const {
    // The cast drops decimals, so a count of 12 reads "x 12".
    return Localization::Format("유물") + " x " + std::to_string(static_cast<int64_t>(item.count));
}
