/*
 * Lists the player's items of one chosen type, or puts the rune panel in their place. Choosing a
 * type refills `equipItems` from the player, and `UpdateUI` then sorts and draws it. The player's
 * events keep that copy in step between selections. Filtering and drawing both read
 * `selectedTypeButton`, so a type must be selected first, which activation does.
 */
#include "screens/heroes/equipment/EquipManageList.h"

#include <algorithm>

#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "model/Ordering.h"
#include "player/Player.h"
#include "screens/heroes/runes/RunePanel.h"

REGISTER_COMPONENT(EquipManageList);

void EquipManageList::Bind(Binder& bind) {
    EquipDynamicList::Bind(bind);
    bind.Field("noEquipPanel", noEquipPanel);
    bind.Field("typeButtons", typeButtons);
    bind.Handler("SelectTypeButton", &EquipManageList::SelectTypeButton);
}

void EquipManageList::OnActivated() {
    Listen(Player::AddedEquipEvent, &EquipManageList::AddedEquipEvent);
    Listen(Player::RemovedEquipEvent, &EquipManageList::RemovedEquipEvent);
    // An item that is opened stays among the new ones until the next selection, but counts for its type at once.
    Listen(Player::UpdatedEquipEvent, &EquipManageList::UpdateButtonTexts);
    Listen(Player::ChangedNewRuneEvent, &EquipManageList::UpdateButtonTexts);
    UpdateButtonTexts();
    // Needs at least one bound button, as `front()` of an empty vector is undefined.
    SelectTypeButton(typeButtons.front()->type);
}

void EquipManageList::SelectTypeButton(EquipTypeButton::Type type) {
    for (const auto& button : typeButtons) {
        button->SetSelected(button->type == type);
        if (button->type == type) selectedTypeButton = button;
    }
    scrollRect->ScrollToTop();
    UpdateEquipItems();
    UpdateUI();
}

void EquipManageList::UpdateEquipItems() {
    // A copy, so filtering and sorting leave the player's own list alone.
    equipItems = Player::main().equips;
    std::erase_if(equipItems, [this](const auto& equip) { return !selectedTypeButton->Includes(*equip); });
    if (selectedTypeButton->type == EquipTypeButton::Type::Pet) AddPetPlaceholders();
}

void EquipManageList::AddPetPlaceholders() {
    const auto petCodeOf = [](const auto& equip) { return equip->equipBase()->GetPetCode(); };
    for (const auto& [petCode, count] : Player::main().petPieces) {
        const auto base = EquipBase::GetPetBase(petCode);
        // Skips pieces without a known pet and pets already listed. With pieces of pets 3 and 5
        // and pet 3 owned, only 5 gets a placeholder.
        if (!base || std::ranges::count(equipItems, petCode, petCodeOf) > 0) continue;
        equipItems.push_back(std::make_shared<Equip>(*base, 0, 1, 0, "Nor", true));
    }
}

void EquipManageList::UpdateUI() {
    const bool showsRunes = selectedTypeButton->type == EquipTypeButton::Type::Rune;
    if (showsRunes) {
        RunePanel::Instance()->Show(&scrollRect->node());
    } else if (RunePanel::IsInstanced()) {
        // Asks first, so that no panel is created merely to be hidden.
        RunePanel::Instance()->Hide();
    }
    SortRecords(equipItems, Equip::EquipManageCompare);
    EquipDynamicList::UpdateUI();
    // With runes selected, an empty item list is no reason for the notice.
    noEquipPanel->SetVisible(equipItems.empty() && !showsRunes);
    noEquipPanel->SetText(Localization::Format("보유한 {0} 장비가 없습니다", selectedTypeButton->GetName()));
}

void EquipManageList::UpdateButtonTexts() {
    for (const auto& button : typeButtons) button->UpdateButtonText();
}

void EquipManageList::AddedEquipEvent(const std::shared_ptr<Equip>& equip) {
    // A new pet may replace its placeholder, so the pets are listed again from the start.
    if (equip->equipBase()->type == EquipBase::Type::Pet) {
        UpdateEquipItems();
        UpdateUI();
    } else if (selectedTypeButton->Includes(*equip) && std::ranges::count(equipItems, equip) == 0) {
        equipItems.push_back(equip);
        UpdateUI();
    }
    UpdateButtonTexts();
}

void EquipManageList::RemovedEquipEvent(const std::shared_ptr<Equip>& equip) {
    if (std::erase(equipItems, equip) > 0) UpdateUI();
    UpdateButtonTexts();
}
