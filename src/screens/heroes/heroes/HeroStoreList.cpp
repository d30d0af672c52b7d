/*
 * Lists the heroes for hire and wires the button that replaces them. The rows are rebuilt on
 * activation, after a hero changes place and after a refresh, and the notice shows when there are
 * none.
 */
#include "screens/heroes/heroes/HeroStoreList.h"

#include "battle/hud/BuyButton.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "player/Player.h"
#include "screens/StockRefresh.h"

REGISTER_COMPONENT(HeroStoreList);

void HeroStoreList::Bind(Binder& bind) {
    HeroRowList::Bind(bind);
    bind.Field("refreshButton", refreshButton);
    bind.Field("emptyNotice", emptyNotice);
}

void HeroStoreList::OnCreated() {
    InitStockRefresh(*refreshButton, "HeroBuyRefresh", Localization::Format("고용목록을 갱신하시겠습니까?"),
                     &Player::RefreshHeroStore, WhileAlive([this] { UpdateUI(); }));
}

void HeroStoreList::OnActivated() {
    scrollRect->ScrollToTop();
    // A hired hero takes its place among the player's, and its row must then leave this list.
    Listen(Player::UpdatedHeroPlaceEvent, &HeroStoreList::UpdateUI);
    UpdateUI();
}

void HeroStoreList::UpdateUI() {
    // The refresh callback is tied to the page being alive, not shown. Without this test a hidden
    // page would take rows from the pool.
    if (!IsActive()) return;
    ShowHeroes(Player::main().heroesInStore, HeroListItem::ListType::Store);
    emptyNotice->SetActive(heroListItems.empty());
}
