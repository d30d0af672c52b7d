#include "screens/heroes/equipment/EquipStoreList.h"

#include "battle/hud/BuyButton.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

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
    const auto refresh = UpgradeBase::Require("EquipBuyRefresh");
    // A timer that is already running is left alone.
    if (refresh->currentDoubleLevel() == 0) refresh->StartLevelUpProgress(true);
    refreshButton->Init(refresh, [this] { AskToRefresh(); });
}

void EquipStoreList::OnActivated() {
    Listen(Player::AddedEquipEvent, [this] {
        if (equipListItems.size() != Equips().size()) UpdateUI();
    });
    scrollRect->ScrollToTop();
    UpdateUI();
}

void EquipStoreList::UpdateUI() {
    soldOutPanel->SetActive(Equips().empty());
    EquipDynamicList::UpdateUI();
}

void EquipStoreList::AskToRefresh() {
    const auto restock = [] { Player::main().RefreshEquipStore(); };
    const auto show = WhileAlive([this] {
        if (IsActive()) UpdateUI();
    });
    refreshButton->ConfirmQuestionWithAfterAction(Localization::Format("판매목록을 갱신하시겠습니까?"), restock, show,
                                                  true);
}
