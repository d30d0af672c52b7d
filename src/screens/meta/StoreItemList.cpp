/*
 * Builds the store's item rows once, and refreshes them when the page opens, a stage is reached or
 * a video ends. A row holds a function that makes its StoreOffer anew, and its button gets a copy
 * of the offer that the texts show. Sell then goes by the parts of the offer that are filled in: a
 * refusal stops the sale, an opener sells a box, a missing question means a video, and the rest
 * ask and pay.
 */
#include "screens/meta/StoreItemList.h"

#include "battle/hud/BuyButton.h"
#include "battle/hud/BuyListItem.h"
#include "battle/hud/TreasureBar.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/GradeBox.h"
#include "model/RuneBox.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "screens/meta/StoreOffer.h"

REGISTER_COMPONENT(StoreItemList);

namespace {

// Goes with the rows MonsterGold1 to MonsterGold3 and the three tier names in StoreOffer.cpp; a
// fourth tier needs both.
constexpr int kMonsterGoldTiers = 3;

}  // namespace

void StoreItemList::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
}

void StoreItemList::InitList() {
    AddRow("StoreFreeGold", "Store_FreeGold", StoreOffer::FreeGold);
    AddRow("StoreGold", "Store_Gold", StoreOffer::Gold);
    AddRow("StoreFreeSuperPotion", "Store_FreeSuperPotion", StoreOffer::FreeSuperPotion);
    AddRow("StoreSuperPotion", "Store_SuperPotion", StoreOffer::SuperPotion);
    AddRow("StoreInven", "Store_Inven", StoreOffer::BagSpace);
    AddRow("ReturnBonus", "Store_ReturnBonus", StoreOffer::ReturnBonus);
    AddRow("StageWarp", "Store_StageWarp", StoreOffer::StageWarp);
    AddRow("BackFellow", "Store_BackFellow", StoreOffer::OfflineSpeed);
    AddMonsterGolds();
    AddRow("StoreHeroMax", "Store_HeroMax", StoreOffer::HeroLimit);
    for (int baseGrade = EquipBase::MinGrade; baseGrade <= GradeBox::kMaxGrade; ++baseGrade) AddGradeBox(baseGrade);
    AddRow(
        "StoreRuneBox", "Store_RuneBox", [](const UpgradeBase&) { return StoreOffer::BoxOfRunes(); },
        RuneBox().GetColor());
}

void StoreItemList::AddMonsterGolds() {
    for (int tier = 1; tier <= kMonsterGoldTiers; ++tier) {
        const std::string code = FormatText("MonsterGold{0}", tier);
        AddRow(code, "Store_" + code, [tier](const UpgradeBase& row) { return StoreOffer::MonsterGold(row, tier); });
    }
}

void StoreItemList::AddGradeBox(int baseGrade) {
    // Grade 2 gives the row StoreGrade2Box, where GradeBoxRoll also reads the chances, and the
    // icon Store_Grade2Box.
    const std::string box = FormatText("Grade{0}Box", baseGrade);
    AddRow(
        "Store" + box, "Store_" + box, [baseGrade](const UpgradeBase&) { return StoreOffer::BoxOfGear(baseGrade); },
        GradeBox(baseGrade).GetColor());
}

void StoreItemList::AddRow(const std::string& code, const std::string& icon, MakeOffer makeOffer,
                           std::optional<Color> boxColor) {
    const auto item =
        BuyListItem::Create(&scrollRect->Content().node(), UpgradeBase::Require(code),
                            boxColor.value_or(ResourceManager::GetJewelColor(Jewel::Type::Gold)), boxColor.has_value());
    // Runs at each refresh, so that amounts, levels and listing follow the player's state. The
    // button captures the offer by value and so sells what the row last showed.
    item->UpdateUIAction = [this, item, sprite = ResourceManager::menuIcons.GetSprite(icon), makeOffer] {
        const StoreOffer offer = makeOffer(*item->upgradeBase);
        item->SetVisible(offer.isListed);
        item->SetUI(sprite, offer.title, offer.description);
        // Without a question a video pays, so the button says get rather than buy.
        item->buyButton->titleText->SetText(Localization::Format(offer.question.empty() ? "받기" : "구매"));
        item->buyButton->Init(item->upgradeBase, [this, item, offer] { Sell(*item->buyButton, offer); });
    };
    listItems.push_back(item);
}

void StoreItemList::OnActivated() {
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::UpGrade);
    scrollRect->ScrollToTop();
    // Gold amounts depend on the stage, and are 0 before the first one arrives.
    Listen(Player::ArrivedStageEvent, &StoreItemList::UpdateUI);
    UpdateUI();
}

void StoreItemList::UpdateUI() {
    for (const auto& item : listItems) item->UpdateUIAction();
}

void StoreItemList::Sell(BuyButton& button, const StoreOffer& offer) {
    // Asked at the tap, since the bag or the cleared stage may have changed after the last
    // refresh.
    if (const std::string refusal = offer.refusal ? offer.refusal() : ""; !refusal.empty()) {
        QZMsgBox::Show(refusal);
    } else if (offer.open) {
        SellBox(button, offer);
    } else if (offer.question.empty()) {
        SellForVideo(button, offer);
    } else {
        button.ConfirmQuestionWithAfterAction(offer.question, offer.grant, WhileAlive([this] { UpdateUI(); }));
    }
}

void StoreItemList::SellForVideo(BuyButton& button, const StoreOffer& offer) {
    // Keeps the row and the grant by value, since the video may outlast the page; the refresh
    // alone is tied to the page's life.
    const auto finish = [row = button.upgradeBase, grant = offer.grant,
                         refresh = WhileAlive([this] { UpdateUI(); })](bool isWatched) {
        if (BuyButton::Pay(*row) && isWatched) grant();
        refresh();
    };
    GameManager::ShowRewardAds(
        WhileAlive([&button] { button.button->SetInteractable(false); }), [finish] { finish(true); },
        [finish] { finish(false); }, 0);
}

void StoreItemList::SellBox(BuyButton& button, const StoreOffer& offer) {
    button.ShowConfirmMsgBox(offer.question, [row = button.upgradeBase, open = offer.open](bool ok) {
        // Checks the row again once the player has answered. The payment is not made here but
        // handed to the box's panel, which runs it with the save of the items.
        if (ok && row->CanLevelUp(1)) open([row] { BuyButton::Pay(*row); });
    });
}
