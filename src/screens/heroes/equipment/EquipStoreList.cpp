/*
 * Supplies the shop list with the player's store stock, and on each added item redraws it if the
 * stock's size has changed.
 */
#include "screens/heroes/equipment/EquipStoreList.h"

#include "engine/scene/Binder.h"
#include "player/Player.h"

REGISTER_COMPONENT(EquipStoreList);

const EquipDynamicList::EquipRows& EquipStoreList::Equips() const {
    return Player::main().equipsInStore;
}

void EquipStoreList::OnCreated() {
    InitRefreshButton("EquipBuyRefresh", &Player::RefreshEquipStore);
}

void EquipStoreList::OnActivated() {
    Listen(Player::AddedEquipEvent, [this] { UpdateIfStockChanged(); });
    EquipStockList::OnActivated();
}
