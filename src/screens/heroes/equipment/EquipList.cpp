/*
 * Keeps the count of items and places on the first tab's caption, and offers the help only while
 * that tab is open.
 */
#include "screens/heroes/equipment/EquipList.h"

#include "battle/hud/TreasureBar.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "player/Player.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(EquipList);

void EquipList::Bind(Binder& bind) {
    TabbedPage::Bind(bind);
    bind.Field("help", help);
    bind.Handler("TouchedHelp", &EquipList::TouchedHelp);
}

void EquipList::OnActivated() {
    Listen(Player::AddedEquipEvent, &EquipList::UpdateUI);
    Listen(Player::RemovedEquipEvent, &EquipList::UpdateUI);
    Listen(Player::ChangedNewRuneEvent, &EquipList::UpdateUI);
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::Equip);
    // The events cover changes from here on; this call catches up with those made before the page
    // was opened.
    UpdateUI();
}

void EquipList::UpdateUI() {
    const Player& player = Player::main();
    SetCaption(*tabs.front(),
               Localization::Format("장비가방\n({0}/{1})", player.GetEquipCount(), player.GetEquipMaxCount()));
}

// The help speaks of the items in the bag, so it goes away with the first tab.
void EquipList::OnTabShown() {
    help->SetActive(tabs.front()->IsOn());
}

void EquipList::TouchedHelp() {
    ShowHelpAt(*help, Localization::Format("장비를 최대 레벨로 강화시키면\n승급이 가능합니다"));
}
