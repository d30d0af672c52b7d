/*
 * Binds the widgets of a reward row and fills it one slot at a time, taking the label from the
 * virtual TreasureText so that a subclass can word it differently.
 */
#include "screens/modes/RankRewardRow.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Treasure.h"

void RankRewardRow::Bind(Binder& bind) {
    bind.Field("rankText", rankText);
    bind.Field("rewardImages", rewardImages);
    bind.Field("rewardText", rewardText);
}

void RankRewardRow::SetTreasure(const std::shared_ptr<Treasure>& item, int slot) {
    const bool isShown = item->count != 0;
    // at() throws for a slot without widgets, which keeps the unchecked lookups below in range.
    rewardImages.at(slot)->SetVisible(isShown);
    rewardText.at(slot)->SetVisible(isShown);
    if (!isShown) return;
    rewardImages[slot]->SetSprite(item->GetIconSprite());
    rewardText[slot]->SetText(TreasureText(*item));
    rewardText[slot]->SetColor(item->GetColor());
}

std::string RankRewardRow::TreasureText(const Treasure& item) const {
    return item.GetTitle();
}
