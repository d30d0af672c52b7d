/*
 * Fills a shared picker with the opened items of the bag that fit the chosen tab and the caller's
 * filter, and passes the touched one back. Show stores the filter and callback, then opens the
 * panel; activation selects the first tab, and each tab change rebuilds the list through UpdateUI.
 * A new Show replaces both functions of the one before.
 */
#include "screens/heroes/equipment/EnchantSelectionPanel.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Equip.h"
#include "model/Ordering.h"
#include "player/Player.h"

REGISTER_COMPONENT(EnchantSelectionPanel);

bool EnchantSelectionPanel::EquipTypeButton::IsIncludeType(const Equip& equip) const {
    return equip.isOpen && equip.equipBase()->type == type;
}

void EnchantSelectionPanel::Show(Filter FilterEquip, const std::vector<EquipBase::Type>& filterTypes,
                                 Picked CompletedSelect) {
    EnchantSelectionPanel& panel = *Instance();
    panel.CompletedSelect = std::move(CompletedSelect);
    panel.FilterEquip = std::move(FilterEquip);
    for (const auto& [type, button] : panel.typeButtons) button->SetVisible(std::ranges::count(filterTypes, type) > 0);
    // Comes last, because the list built on activation already calls FilterEquip.
    panel.Open();
}

void EnchantSelectionPanel::Bind(Binder& bind) {
    EquipPicker::Bind(bind);
    // The order must match the types in typeButtons: index 0 is Wpn and index 3 is Skin.
    bind.Field("weaponButton", typeButtons[0].button);
    bind.Field("armourButton", typeButtons[1].button);
    bind.Field("accessoryButton", typeButtons[2].button);
    bind.Field("skinButton", typeButtons[3].button);
}

void EnchantSelectionPanel::OnActivated() {
    EquipPicker::OnActivated();
    for (size_t index = 0; index < typeButtons.size(); ++index) {
        // Each listener keeps its own copy of the index.
        Listen(typeButtons[index].button->Clicked, [this, index] { SelectTypeButton(index); });
    }
    SelectTypeButton(0);
}

void EnchantSelectionPanel::SelectTypeButton(size_t index) {
    selectedTypeButton = index;
    typeButtons[index].button->SetOn(true);
    scrollRect->ScrollToTop();
    UpdateUI();
}

void EnchantSelectionPanel::UpdateUI() {
    EquipRows& bag = Player::main().equips;
    // The bag is held by reference, so this reorders the player's own list.
    SortRecords(bag, Equip::GradeCompare);
    selectionEquips.clear();
    for (const auto& equip : bag) {
        if (typeButtons[selectedTypeButton].IsIncludeType(*equip) && FilterEquip(*equip)) {
            selectionEquips.push_back(equip);
        }
    }
    noEquipPanel->SetVisible(selectionEquips.empty());
    EquipDynamicList::UpdateUI();
}

void EnchantSelectionPanel::TouchedEquipButton(const std::shared_ptr<Equip>& equip) {
    if (CompletedSelect) CompletedSelect(equip);
    Hide();
}
