#include "screens/heroes/equipment/EquipStoreList.h"

#include "battle/hud/BuyButton.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "player/Player.h"
#include "screens/StockRefresh.h"

REGISTER_COMPONENT(EquipStoreList);

void EquipStoreList::Bind(Binder& bind) {
    EquipDynamicList::Bind(bind);
    bind.Field("refreshButton", refreshButton);
    bind.Field("soldOutPanel", soldOutPanel);
}

const EquipDynamicList::EquipRows& EquipStoreList::Equips() const {
    return Player::main().equipsInStore;
}

void EquipStoreList::OnCreated() {
    InitStockRefresh(*refreshButton, "EquipBuyRefresh", Localization::Format("판매목록을 갱신하시겠습니까?"),
                     &Player::RefreshEquipStore, WhileAlive([this] { UpdateUI(); }));
}

void EquipStoreList::OnActivated() {
    Listen(Player::AddedEquipEvent, [this] {
        if (equipListItems.size() != Equips().size()) UpdateUI();
    });
    scrollRect->ScrollToTop();
    UpdateUI();
}

void EquipStoreList::UpdateUI() {
    if (!IsActive()) return;
    soldOutPanel->SetActive(Equips().empty());
    EquipDynamicList::UpdateUI();
}
