/*
 * Supplies the rows that the item lists share and ties each to one item at a time. A list takes a
 * row with `PopItemInPool`, fills it with `SetEquip` and gives it back with `PushItemInPool`.
 * `isInit` is cleared by the first two and set by `Init`, which is how a list knows the rows that
 * still need binding. In between, a row redraws itself when the player reports a change to its
 * item.
 */
#include "screens/heroes/equipment/EquipListItem.h"

#include <algorithm>

#include "battle/hud/BuyButton.h"
#include "core/framework/PoolingSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "model/Equip.h"
#include "player/Player.h"
#include "screens/heroes/equipment/EquipIcon.h"
#include "screens/heroes/equipment/EquipPrices.h"
#include "screens/heroes/equipment/HoldBar.h"

REGISTER_COMPONENT(EquipListItem);

Handle<EquipListItem> EquipListItem::Create() {
    // Starts without a parent; `SetEquip` puts the row into its list.
    return Instantiate<EquipListItem>("Prefabs/UI/EquipListItemSimple", nullptr, false);
}

Handle<EquipListItem> EquipListItem::PopItemInPool() {
    // An empty pool gives null, and then a new row is made. A used one may still carry `isInit`
    // from its last list, so the flag is reset for both.
    const auto pooled = PoolingSystem::PopRow(&PoolingSystem::equipListItems);
    const auto row = pooled ? pooled->Get<EquipListItem>() : Create();
    row->isInit = false;
    return row;
}

// The item, the action and the heroes are not cleared here; the next `SetEquip` replaces them all.
void EquipListItem::PushItemInPool() {
    PoolingSystem::PushRow(&PoolingSystem::equipListItems, node());
}

void EquipListItem::Bind(Binder& bind) {
    bind.Field("equipIcon", equipIcon);
    bind.Field("backgroundImage", backgroundImage);
    bind.Field("selectionImage", selectionImage);
    bind.Field("title", title);
    bind.Field("equippingText", equippingText);
    bind.Field("disassemblyButton", disassemblyButton);
    bind.Field("disassemblyButtonText", disassemblyButtonText);
    bind.Field("holdHint", holdHint);
    bind.Field("equipButton", equipButton);
    bind.Field("equipButtonText", equipButtonText);
    bind.Field("levelUpButton", levelUpButton);
    bind.Field("buyButton", buyButton);
    bind.Field("progressBack", progressBack);
    bind.Field("descriptionPanel", descriptionPanel);
    bind.Field("offensiveText", offensiveText);
    bind.Field("defenceText", defenceText);
    bind.Field("exploreText", exploreText);
    bind.Handler("TouchedEvent", &EquipListItem::TouchedEvent);
    bind.Handler("TouchedEquipButton", &EquipListItem::TouchedEquipButton);
    bind.Handler("DownDisassemblyEvent", &EquipListItem::DownDisassemblyEvent);
    bind.Handler("DownLevelUpEvent", &EquipListItem::DownLevelUpEvent);
    bind.Handler("ReleaseHold", &EquipListItem::ReleaseHold);
}

void EquipListItem::OnActivated() {
    Listen(Player::UpdatedEquipEvent, [this](const std::shared_ptr<Equip>& changed) {
        // Compares the objects, not their contents: another item with equal values does not redraw
        // this row.
        if (changed == equip) UpdateUI();
    });
}

// The check for a press has to come before `equip` is replaced, because it compares the old item
// with the new one. Binding the same item again, as a refresh of the list does, leaves a press
// alone. All fields are set before `UpdateUI`, which draws from them.
void EquipListItem::SetEquip(std::shared_ptr<Equip> item, const Handle<Node>& parent, ListType type,
                             Action equipButtonAction, std::shared_ptr<Creature> hero,
                             std::shared_ptr<Creature> preview) {
    // A press that began on one item must not end as a click on another.
    if (item != equip && IsPressed()) UiSystem::Get().CancelClick();
    // What an earlier hold had filled must not show on the new binding.
    progressBack->Clear();
    equip = std::move(item);
    listType = type;
    EquipButtonAction = std::move(equipButtonAction);
    targetCreature = std::move(hero);
    cloneCreature = std::move(preview);
    isInit = false;
    // A row that is already in the right list is not attached again, so it keeps its place among
    // its siblings.
    if (node().Parent() != parent) node().SetParent(parent);
    SetVisible(true);
    UpdateUI();
}

bool EquipListItem::IsPressed() const {
    return levelUpButton->button->IsHeld() || buyButton->button->IsHeld() || equipButton->IsHeld();
}

void EquipListItem::Init() {
    isInit = true;
    // Only a store row works out a price. In other lists the buy button keeps what an earlier use
    // gave it.
    if (listType == ListType::Store) buyButton->Init(EquipPrices::Purchase(*equip), [this] { TouchedBuyButton(); });
}

// Anything but a pet counts as owned without a search. A pet does so only if this very object is
// among the player's items; an equal one is not enough.
bool EquipListItem::IsOwned() const {
    return equip->equipBase()->type != EquipBase::Type::Pet || std::ranges::count(Player::main().equips, equip) > 0;
}
