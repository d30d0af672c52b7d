/*
 * Sells one upgrade row that opens a reward track, and shows whether it is owned. `Init` hands
 * over the row, the touch action and the covers; it has to come before a direct `UpdateUI`, which
 * reads the row without a null check. A touch runs the action from `Init`, which for the store
 * track leads back into `BuyFromStore`. The level event of the row then brings the redraw.
 */
#include "screens/meta/events/NoticeEventKingdomBuyButton.h"

#include "battle/hud/BuyButton.h"
#include "core/framework/CurrencyConverter.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/UpgradeBase.h"
#include "platform/Platform.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/meta/packs/PackRows.h"

REGISTER_COMPONENT(NoticeEventKingdomBuyButton);

void NoticeEventKingdomBuyButton::Bind(Binder& bind) {
    bind.OptionalField("buyButton", buyButton);
    bind.OptionalField("storeButton", storeButton);
    bind.Field("lockObject", lockObject);
    bind.OptionalHandler("OnTouched", &NoticeEventKingdomBuyButton::OnTouched);
}

void NoticeEventKingdomBuyButton::OnActivated() {
    Listen(Player::UpdatedUpgardeLevelEvent, &NoticeEventKingdomBuyButton::UpdatedUpgardeLevelEvent);
    // The component can be activated before `Init` has given it a row, and then there is nothing
    // to draw yet.
    if (upgradeBase) UpdateUI();
}

void NoticeEventKingdomBuyButton::Init(std::shared_ptr<UpgradeBase> row, std::function<void()> confirm,
                                       std::vector<Handle<Node>> covers) {
    upgradeBase = std::move(row);
    ConfirmCustomAction = std::move(confirm);
    dims = std::move(covers);
    if (buyButton) buyButton->Init(upgradeBase, ConfirmCustomAction);
    SetVisible(true);
    UpdateUI();
}

void NoticeEventKingdomBuyButton::UpdateUI() {
    // Level 0 means not bought; from level 1 on, the lock and the covers go.
    const bool isLocked = upgradeBase->currentLevel() <= 0;
    lockObject->SetActive(isLocked);
    for (const auto& cover : dims) cover->SetActive(isLocked);
    if (buyButton) buyButton->UpdateUI();
    if (storeButton) {
        const Handle<Text> label = storeButton->node().GetInChildren<Text>();
        // Keeps the label's first text before it is overwritten. If the row is owned at the first
        // pass, the offer text is still saved and comes back should the row ever read as locked.
        if (offerText.empty()) offerText = label->GetText();
        label->SetText(isLocked ? offerText : Localization::Format("구매완료"));
        storeButton->SetInteractable(isLocked);
    }
}

void NoticeEventKingdomBuyButton::UpdatedUpgardeLevelEvent(const std::string& code, double /*level*/) {
    // The event carries the code of whichever upgrade changed, so other rows are passed over.
    if (upgradeBase && code == upgradeBase->code) UpdateUI();
}

void NoticeEventKingdomBuyButton::OnTouched() {
    if (ConfirmCustomAction) ConfirmCustomAction();
}

void NoticeEventKingdomBuyButton::BuyFromStore(const std::string& question, const std::string& title) {
    // The callbacks below hold this copy of the row and not the component, so the grant does not
    // depend on the button still being there when the store answers.
    const auto row = upgradeBase;
    if (row->isMaxLevel()) return;
    QZMsgBox::ShowOkCancel(
        Localization::Format("{0}\n(비용:{1})", question, Localization::Format("스토어 결제")), "",
        [row, title](bool isOk) {
            if (!isOk) return;
            const StoreProduct product{row->code, title, CurrencyConverter::ToStorePrice(row->GetLvUpPrice())};
            Platform::Get().store->Purchase(product, [row](bool isBought) {
                if (!isBought) return;
                // The store has been paid; the row is granted with the save, so that a quit cannot
                // lose it.
                DataManager::Instance()->SaveWithServerRetry([row] { GrantPack(row); }, [row] { AnnounceGrant(*row); });
            });
        });
}
