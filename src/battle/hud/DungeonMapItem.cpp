/*
 * Fills a pooled marker from one boss stage. Create stores the stage and its first boss, and
 * UpdateUI picks the cleared look or the reward with the passives' icons. The reward event redraws
 * the marker when it concerns this very stage object. A tapped icon is traced back to its passive
 * by index.
 */
#include "battle/hud/DungeonMapItem.h"

#include "battle/hud/SkillIcons.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

REGISTER_COMPONENT(DungeonMapItem);

void DungeonMapItem::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("Description", Description);
    bind.Field("rewardLine", rewardLine);
    bind.Field("rewardStartText", rewardStartText);
    bind.Field("rewardIcon", rewardIcon);
    bind.Field("rewardText", rewardText);
    bind.Field("bossGroup", bossGroup);
    bind.Field("skillImages", skillImages);
    bind.Handler("TouchedIcon", &DungeonMapItem::TouchedIcon);
}

Handle<DungeonMapItem> DungeonMapItem::Create(std::shared_ptr<Stage> stage, const Handle<Node>& parent) {
    const auto item = PoolingSystem::Instance()->InstantiateAPS<DungeonMapItem>("DungeonMapItem", false, parent);
    const auto bosses = stage->CreateBosses();
    // Assigned even when there is no boss, so that a reused marker does not keep the one from its
    // previous stage.
    item->bossCreature = bosses.empty() ? nullptr : bosses.front();
    item->stage = std::move(stage);
    item->UpdateUI();
    item->SetVisible(true);
    return item;
}

void DungeonMapItem::OnActivated() {
    Listen(Player::RewardedStageEvent, &DungeonMapItem::RewardedStageEvent);
}

void DungeonMapItem::RewardedStageEvent(const std::shared_ptr<Stage>& rewarded) {
    if (rewarded == stage) UpdateUI();
}

void DungeonMapItem::UpdateUI() {
    const bool isCleared = stage->rewardTreasures.empty();
    title->SetText("STAGE " + std::to_string(stage->level) + (isCleared ? " <color=#FFFFFF>[CLEAR]</color>" : ""));
    bossGroup->SetActive(!isCleared);
    rewardLine->SetActive(!isCleared);
    // A cleared stage has no treasure left, and ShowReward reads the first one without a null
    // test, so this return must come before it.
    if (isCleared) return;
    ShowReward();
    SkillIcons::Fill(skillImages,
                     SkillIcons::Of(bossCreature ? SkillIcons::PassivesOf(*bossCreature) : Rows<SkillBase>()));
}

void DungeonMapItem::ShowReward() {
    const std::shared_ptr<Treasure> reward = stage->GetFirstTreasure();
    // Only jewels show an icon; other rewards are told by their coloured title.
    const bool isCurrency = std::dynamic_pointer_cast<Jewel>(reward) != nullptr;
    Description->SetText(stage->GetTitle() + " ");
    rewardStartText->SetText(" [");
    rewardStartText->SetColor(reward->GetColor());
    rewardText->SetText(reward->GetTitle() + "]");
    rewardText->SetColor(reward->GetColor());
    rewardIcon->SetVisible(isCurrency);
    if (isCurrency) rewardIcon->SetSprite(reward->GetIconSprite());
}

void DungeonMapItem::TouchedIcon(int index) {
    const Image& slot = *skillImages.at(index);
    // The index has to go through PassivesOf and not the boss's raw codes, because codes without a
    // skill row are dropped there. With codes A, B and C and no row for B, slot 1 shows C, and
    // entry 1 of this list is C as well.
    SimpleInfoPopup::Instance()->Show(slot.box().CanvasRect().Center(), slot.GetSprite(), title->GetText(),
                                      SkillIcons::PassivesOf(*bossCreature).at(index)->GetDescription(),
                                      title->GetColor());
}
