/*
 * Presents one reward cell of a growth package and carries out its claim. Whether a reward is open
 * follows from the player's highest cleared stage and from the package's list of claimed indices,
 * both read afresh from the Player record. A claim goes from the button through ClaimStored and
 * GrantReward to MarkClaimed, which adds the index to that list and raises the event on which the
 * cells redraw.
 */
#include "screens/meta/packs/GrowthPackageItem.h"

#include <algorithm>
#include <cmath>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/NumberFormat.h"
#include "core/ui/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/EquipDice.h"
#include "model/RewardBase.h"
#include "model/RewardTreasure.h"
#include "player/Player.h"
#include "screens/meta/RewardGrant.h"
#include "screens/meta/RewardIcon.h"

REGISTER_COMPONENT(GrowthPackageItem);

namespace {

constexpr double kQualityPerSubValue = 0.1;

/// The package of a reward code: "GrowthPack1.007" belongs to the first.
std::string PackageOf(const std::string& code) {
    // A code without a dot is returned whole, as find then gives npos.
    return code.substr(0, code.find('.'));
}

// Returns a pointer into the player's own record, so a push_back through it changes the claims
// directly. The package part is cut off first because the full code ends in the row number:
// "GrowthPack1.002" ends in 2 but belongs to the first list. Callers must handle null, which
// stands for an unknown package.
std::vector<int>* RewardListOf(const std::string& code) {
    const std::string package = PackageOf(code);
    Player& player = Player::main();
    if (package.ends_with("1")) return &player.growthPack1Rewards;
    if (package.ends_with("2")) return &player.growthPack2Rewards;
    Log::Error("Unknown Package:" + code);
    return nullptr;
}

}  // namespace

Handle<GrowthPackageItem> GrowthPackageItem::Create(const Handle<Node>& parent, int index,
                                                    std::shared_ptr<RewardBase> row, Sprite frame, bool purchased) {
    const auto cell = Instantiate<GrowthPackageItem>("Prefabs/UI/GrowthPackageItem", parent, false);
    cell->growthIdx = index;
    // The code is read before the row is moved into the cell on the next line.
    cell->node().name = row->code;
    cell->rewardBase = std::move(row);
    cell->isPurchased = purchased;
    cell->InitUI(frame);
    // Must come last: OnActivated runs UpdateUI, which reads the row, the index and the purchase
    // flag set above.
    cell->SetVisible(true);
    return cell;
}

void GrowthPackageItem::Bind(Binder& bind) {
    bind.Field("stageNumText", stageNumText);
    bind.Field("valueText", valueText);
    bind.Field("rewardIconImg", rewardIconImg);
    bind.Field("frameImg", frameImg);
    bind.Field("rewardButton", rewardButton);
    bind.Field("rewardCheckImg", rewardCheckImg);
    bind.Field("dimImgObject", dimImgObject);
    bind.Field("particleObject", particleObject);
    bind.Field("animator", animator);
    bind.Handler("OnReceiveRewrard", &GrowthPackageItem::OnReceiveRewrard);
}

void GrowthPackageItem::OnActivated() {
    Listen(Player::RewardedStageEvent, &GrowthPackageItem::UpdateUI);
    // A claim raises the level event of its pack row.
    Listen(Player::UpdatedUpgardeLevelEvent, &GrowthPackageItem::UpdateUI);
    UpdateUI();
}

const std::shared_ptr<Treasure>& GrowthPackageItem::treasure() {
    // This tests the optional and not the pointer inside it. A reward of no known kind is stored
    // as a null pointer, which still counts as built, so it is not made again on each call.
    if (!_treasure) {
        _treasure =
            MakeRewardTreasure(rewardBase->rewardType, rewardBase->rewardValue, rewardBase->subValue, rewardBase->code);
    }
    return *_treasure;
}

void GrowthPackageItem::InitUI(Sprite frame) {
    const RewardBase& row = *rewardBase;
    frameImg->SetSprite(frame);
    stageNumText->SetText(Localization::Format("{0}{1}", row.condition, "S"));
    rewardIconImg->SetSprite(RewardIcon(treasure(), row.code, row.rewardType, row.rewardValue));
    // The amount is written only for a currency, in that currency's colour, and the quality only
    // for equipment dice; other rewards rely on their icon. A subValue of 95 gives 9.5, which is
    // rounded up and shown as "10Q".
    if (const auto jewel = std::dynamic_pointer_cast<Jewel>(treasure())) {
        valueText->SetText(ColorExtension::ConvertColorText(FormatNumber(row.rewardValue),
                                                            ResourceManager::GetJewelColor(jewel->type)));
    } else if (std::dynamic_pointer_cast<EquipDice>(treasure())) {
        valueText->SetText(
            Localization::Format("{0}{1}", static_cast<int>(std::ceil(row.subValue * kQualityPerSubValue)), "Q"));
    } else {
        valueText->SetText("");
    }
}

std::vector<int>* GrowthPackageItem::GetPackRewardList() const {
    return RewardListOf(rewardBase->code);
}

bool GrowthPackageItem::IsReceiveRewrard() const {
    const auto* claimed = GetPackRewardList();
    // The stage bound is inclusive: a condition of 500 opens at topClearStage 500 and not at 499.
    // An unknown package is never receivable, as its list is null.
    return claimed && Player::main().topClearStage >= rewardBase->condition &&
           std::ranges::count(*claimed, growthIdx) == 0;
}

void GrowthPackageItem::UpdateUI() {
    const bool isReceivable = IsReceiveRewrard();
    const auto* claimed = GetPackRewardList();
    const bool isClaimed = claimed && std::ranges::count(*claimed, growthIdx) > 0;
    animator->SetBool("ative", isReceivable);
    particleObject->SetActive(isReceivable);
    // The button follows the purchase alone, so an owner can also press a locked or claimed cell;
    // OnReceiveRewrard turns those presses away.
    rewardButton->SetInteractable(isPurchased);
    // A claimed reward is no longer receivable, so it is dimmed as well and differs from a locked
    // one by its check mark.
    dimImgObject->SetActive(!isPurchased || !isReceivable);
    rewardCheckImg->SetActive(isPurchased && isClaimed);
}

void GrowthPackageItem::MarkClaimed(std::shared_ptr<RewardBase> row, int index) {
    // The index goes into the list before the event is raised, because listeners read the list
    // while handling it.
    if (auto* claimed = RewardListOf(row->code)) claimed->push_back(index);
    const std::string package = PackageOf(row->code);
    Player::UpdatedUpgardeLevelEvent(package.ends_with("1") ? "growthpack1" : "growthpack2", 0);
}

void GrowthPackageItem::OnReceiveRewrard() {
    if (!isPurchased || !IsReceiveRewrard()) return;
    // The claim captures copies of the row, index and prize and not the cell, so it does not
    // depend on the cell still existing when it runs.
    const auto row = rewardBase;
    const int index = growthIdx;
    const std::shared_ptr<Treasure> prize = treasure();
    const auto claim = [row, index, prize] {
        // The list is looked up and checked again inside the claim: if the index has been recorded
        // since the tap, nothing is granted.
        const auto* claimed = RewardListOf(row->code);
        if (!claimed || std::ranges::count(*claimed, index) > 0) return;
        // Recording is handed to GrantReward as a callback and not done here, so that the grant
        // decides when it happens. Only the Unknown result calls it directly.
        const auto mark = [row, index] { MarkClaimed(row, index); };
        // A reward of no known kind is recorded as claimed.
        if (GrantReward(prize, row->code, mark) == GrantResult::Unknown) {
            Log::Error("Unknown AttendReward:" + row->rewardType + " value:" + FormatNumber(row->rewardValue));
            mark();
        }
    };
    ClaimStored(prize, claim);
    UpdateUI();
}
