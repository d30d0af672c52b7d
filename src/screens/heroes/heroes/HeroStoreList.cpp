#include "screens/heroes/heroes/HeroStoreList.h"

#include "battle/hud/BuyButton.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

REGISTER_COMPONENT(HeroStoreList);

void HeroStoreList::Bind(Binder& bind) {
    HeroRowList::Bind(bind);
    bind.Field("refreshButton", refreshButton);
    bind.Field("emptyNotice", emptyNotice);
}

void HeroStoreList::OnCreated() {
    const auto row = UpgradeBase::Require("HeroBuyRefresh");
    if (row->currentLevel() == 0) row->StartLevelUpProgress(true);
    refreshButton->Init(row, [this] { AskToRefresh(); });
}

void HeroStoreList::OnActivated() {
    scrollRect->ScrollToTop();
    // A hired hero takes its place among the player's, and its row must then leave this list.
    Listen(Player::UpdatedHeroPlaceEvent, &HeroStoreList::UpdateUI);
    UpdateUI();
}

void HeroStoreList::UpdateUI() {
    if (!IsActive()) return;
    ShowHeroes(Player::main().heroesInStore, HeroListItem::ListType::Store);
    emptyNotice->SetActive(heroListItems.empty());
}

void HeroStoreList::AskToRefresh() {
    const auto restock = [] { Player::main().RefreshHeroStore(); };
    refreshButton->ConfirmQuestionWithAfterAction(Localization::Format("고용목록을 갱신하시겠습니까?"), restock,
                                                  WhileAlive([this] { UpdateUI(); }), true);
}
