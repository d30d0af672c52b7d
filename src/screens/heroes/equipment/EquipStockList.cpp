/*
 * Draws a shop's stock, with a sold-out panel when it is empty, and gives the refresh button a
 * redraw as its callback.
 */
#include "screens/heroes/equipment/EquipStockList.h"

#include "battle/hud/BuyButton.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "screens/StockRefresh.h"

void EquipStockList::Bind(Binder& bind) {
    EquipDynamicList::Bind(bind);
    bind.Field("refreshButton", refreshButton);
    bind.Field("soldOutPanel", soldOutPanel);
}

void EquipStockList::InitRefreshButton(const std::string& rowCode, void (Player::*restock)()) {
    InitStockRefresh(*refreshButton, rowCode, Localization::Format("판매목록을 갱신하시겠습니까?"), restock,
                     WhileAlive([this] { UpdateUI(); }));
}

void EquipStockList::UpdateUI() {
    // A redraw asked for while the scroll view is inactive does nothing; `OnActivated` draws the
    // rows again.
    if (!scrollRect->IsActive()) return;
    soldOutPanel->SetActive(Equips().empty());
    EquipDynamicList::UpdateUI();
}

void EquipStockList::OnActivated() {
    scrollRect->ScrollToTop();
    UpdateUI();
}

void EquipStockList::UpdateIfStockChanged() {
    // Only the counts are compared: 8 rows against a stock of 7 redraw, equal counts do not.
    if (equipListItems.size() != Equips().size()) UpdateUI();
}
