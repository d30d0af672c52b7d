/*
 * Runs one row of the real-money shop through its life: priced while not owned, then claimable by
 * day or by stage, or simply marked as bought. UpdateBuyButton and TouchedBuyButton test the same
 * kinds of pack in the same order, so what the button says and what a tap does have to be changed
 * together. Purchases and claims change the Player record inside a save, and the row redraws
 * through a refresh callback or the level event.
 */
#include "screens/meta/packs/MoneyBuyListItem.h"

#include "core/framework/CurrencyConverter.h"
#include "core/ui/Localization.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/UpgradeBase.h"
#include "platform/Platform.h"
#include "player/BagRoom.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/meta/GradeBoxPanel.h"
#include "screens/meta/packs/GrowthPackagePanel.h"
#include "screens/meta/packs/PackRows.h"

REGISTER_COMPONENT(MoneyBuyListItem);

namespace {

constexpr int kWeekPackBoxGrade = 4;
constexpr int kLegendGrade = 6;

// Null also serves as the answer "not a growth pack", which is how the button's label and its tap
// handler recognise these rows.
std::vector<int>* GrowthClaimsOf(const UpgradeBase& row) {
    Player& player = Player::main();
    if (IsPack(row, "growthpack1")) return &player.growthPack1Rewards;
    if (IsPack(row, "growthpack2")) return &player.growthPack2Rewards;
    return nullptr;
}

// Only meaningful for a row that GrowthClaimsOf accepts, since every row other than the first pack
// yields "GrowthPack2".
std::string GrowthCodeOf(const UpgradeBase& row) {
    return IsPack(row, "growthpack1") ? "GrowthPack1" : "GrowthPack2";
}

}  // namespace

Handle<MoneyBuyListItem> MoneyBuyListItem::Create(const Handle<Node>& parent, std::shared_ptr<UpgradeBase> row,
                                                  std::function<void()> iconAction) {
    const auto item = Instantiate<MoneyBuyListItem>("Prefabs/UI/MoneyBuyListItem", parent, false);
    item->node().name = row->code;
    item->upgradeBase = std::move(row);
    item->IconAction = std::move(iconAction);
    // The icon action must be in place by now, because OnActivated reads it to decide whether the
    // icon can be pressed.
    item->SetVisible(true);
    return item;
}

void MoneyBuyListItem::Bind(Binder& bind) {
    bind.Field("iconImage", iconImage);
    bind.Field("activeImage", activeImage);
    bind.Field("titleText", titleText);
    bind.Field("descriptionText", descriptionText);
    bind.Field("buyButton", buyButton);
    bind.Field("buyText", buyText);
    bind.Field("iconButton", iconButton);
    bind.Handler("TouchedBuyButton", &MoneyBuyListItem::TouchedBuyButton);
    bind.Handler("TouchedIcon", &MoneyBuyListItem::TouchedIcon);
}

void MoneyBuyListItem::OnActivated() {
    Listen(Player::UpdatedUpgardeLevelEvent, &MoneyBuyListItem::UpdatedUpgardeLevelEvent);
    iconButton->SetInteractable(IconAction != nullptr);
    activeImage->SetActive(IconAction != nullptr);
}

void MoneyBuyListItem::UpdatedUpgardeLevelEvent(const std::string& code, double /*level*/) {
    // The event is raised for every upgrade row, so each item reacts only to its own code.
    if (code == upgradeBase->code) UpdateUIAction();
}

void MoneyBuyListItem::TouchedIcon() {
    if (IconAction) IconAction();
}

void MoneyBuyListItem::UpdateUI(Sprite icon, std::string title, std::string description) {
    iconImage->SetSprite(icon);
    titleText->SetText(std::move(title));
    descriptionText->SetText(std::move(description));
    UpdateBuyButton();
}

void MoneyBuyListItem::UpdateBuyButton() {
    const UpgradeBase& row = *upgradeBase;
    Player& player = Player::main();
    // Ownership is tested first, so a pack that is not owned shows its price whatever its claim
    // counters hold.
    if (!IsOwnedPack(row)) {
        buyText->SetText(CurrencyConverter::ToStorePrice(row.GetLvUpPrice()));
        buyButton->SetInteractable(true);
    } else if (IsPack(row, "dailypack") || IsPack(row, "dailypack2") || IsPack(row, "weekpack")) {
        // The counter holds the days already claimed, and the label names the next one: a count of
        // 2 reads as day 3. The button stays disabled until that day is open.
        const int claimed = IsPack(row, "dailypack")    ? player.dailyPackReward
                            : IsPack(row, "dailypack2") ? player.dailyPack2Reward
                                                        : player.weekPackReward;
        buyText->SetText(Localization::Format("{0}일차\n받기", claimed + 1));
        buyButton->SetInteractable(IsPackDayOpen(row));
    } else if (const auto* claims = GrowthClaimsOf(row)) {
        // With kRewards at 25 this is true from 25 claims on. Until then the button stays enabled
        // even if no stage reward is open, as it only leads to the board.
        const bool isAllClaimed = claims->size() > GrowthPackagePanel::kRewards - 1;
        buyText->SetText(Localization::Format(isAllClaimed ? "구매완료" : "아이템 받기"));
        buyButton->SetInteractable(!isAllClaimed);
    } else {
        buyText->SetText(Localization::Format("구매완료"));
        buyButton->SetInteractable(false);
    }
}

void MoneyBuyListItem::TouchedBuyButton() {
    const auto row = upgradeBase;
    // Only the redraw is tied to this item. The row is captured by shared pointer, so a purchase
    // or claim that finishes after the list is closed still has what it needs.
    const auto refresh = WhileAlive([this] { UpdateUIAction(); });
    if (!IsOwnedPack(*row)) {
        const StoreProduct product{row->code, titleText->PlainText(),
                                   CurrencyConverter::ToStorePrice(row->GetLvUpPrice())};
        Platform::Get().store->Purchase(product, [row, refresh](bool isBought) {
            if (!isBought) return;
            // The grant is made inside the save, and the announcement and redraw are passed
            // separately as its completion step. A purchase that was not completed returns above
            // and changes nothing.
            DataManager::Instance()->SaveWithServerRetry([row] { GrantPack(row); },
                                                         [row, refresh] {
                                                             AnnounceGrant(*row);
                                                             refresh();
                                                         });
        });
    } else if (IsPack(*row, "dailypack") || IsPack(*row, "dailypack2")) {
        DataManager::Instance()->SaveWithServerRetry([row] { ClaimDayPack(row); }, refresh);
    } else if (IsPack(*row, "weekpack")) {
        ClaimWeekPack();
    } else if (GrowthClaimsOf(*row)) {
        // Growth packs are claimed on their own board. The purchase flag can be a plain true,
        // since this branch is reached only by an owned row.
        GrowthPackagePanel::Instance()->Show(UIOver::Instance()->popupContainer, GrowthCodeOf(*row), true);
    }
}

void MoneyBuyListItem::ClaimWeekPack() {
    // Both checks come before the box is opened: without room for it, or before the day is open,
    // the tap changes nothing.
    if (!CheckRoomForBox(kGradeBoxSlots) || !IsPackDayOpen(*upgradeBase)) return;
    Player& player = Player::main();
    const auto row = upgradeBase;
    // Asks for a top-grade box on the last claim when none has counted so far. With a custom value
    // of 7 and weekPackG at 0, six claimed days give 7 <= 7 and force it, while five give 7 <= 6
    // and do not.
    const bool needTopGrade = player.weekPackG == 0 && row->GetCustomValue() <= player.weekPackReward + 1;
    // The day is counted in the save that stores the box.
    GradeBoxPanel::Instance()->Show(needTopGrade, kWeekPackBoxGrade, [row](int topGrade) {
        Player& owner = Player::main();
        // weekPackG counts the boxes that reached the legend grade; one of them is enough to lift
        // the guarantee for the final day.
        if (topGrade >= kLegendGrade) ++owner.weekPackG;
        ++owner.weekPackReward;
        // Tested after the increment, so the seventh claim of seven ends the pack: both counters
        // and the row's upgrade value return to 0, and a later round starts from day 1.
        if (row->GetCustomValue() <= owner.weekPackReward) {
            owner.weekPackReward = owner.weekPackG = 0;
            owner.SetUpgradeValue(row->code, 0);
        }
        // Raised after any reset, so that listeners redraw from the final counters.
        Player::UpdatedUpgardeLevelEvent(row->code, 0);
    });
}
