/*
 * Fills the store's skin and pet pages from two stock lists of the player, and checks them again
 * when equipment or pet pieces are added. Each page's OnActivated does its own part first, then
 * hands on to StoreStockList, which switches the treasure bar and runs the list code of
 * EquipStockList. The pet page shows a lock panel in place of its list until its stage is cleared.
 */
#include "screens/meta/StoreStockList.h"

#include "battle/hud/BuyButton.h"
#include "battle/hud/TreasureBar.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "player/Player.h"

REGISTER_COMPONENT(StoreSkinList);
REGISTER_COMPONENT(StorePetList);

void StoreStockList::OnActivated() {
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::World);
    EquipStockList::OnActivated();
}

const EquipDynamicList::EquipRows& StoreSkinList::Equips() const {
    return Player::main().skinsInStore;
}

void StoreSkinList::OnCreated() {
    InitRefreshButton("SkinBuyRefresh", &Player::RefreshSkinStore);
}

void StoreSkinList::OnActivated() {
    Listen(Player::AddedEquipEvent, [this] { UpdateIfStockChanged(); });
    StoreStockList::OnActivated();
}

void StorePetList::Bind(Binder& bind) {
    StoreStockList::Bind(bind);
    bind.Field("noEquipPanel", noEquipPanel);
    bind.Field("lockText", lockText);
}

const EquipDynamicList::EquipRows& StorePetList::Equips() const {
    return Player::main().petsInStore;
}

void StorePetList::OnCreated() {
    lockText->SetText(Localization::Format("{0}스테이지 완료 후 입장할 수 있습니다", kOpenStage));
    InitRefreshButton("PetBuyRefresh", &Player::RefreshPetStore);
}

void StorePetList::OnActivated() {
    // The event carries the type of the jewel, and only pet pieces can bear on this page.
    Listen(Player::AddedJewelEvent, [this](Jewel::Type type, const std::string&, double) {
        if (type == Jewel::Type::PetPiece) UpdateIfStockChanged();
    });
    // Inclusive: a best cleared stage of 500 opens the page, 499 leaves it locked.
    const bool isOpen = Player::main().topClearStage >= kOpenStage;
    refreshButton->SetVisible(isOpen);
    scrollRect->SetVisible(isOpen);
    noEquipPanel->SetActive(!isOpen);
    StoreStockList::OnActivated();
}
