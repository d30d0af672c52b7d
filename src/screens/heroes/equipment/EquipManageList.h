#pragma once

#include "screens/heroes/equipment/EquipDynamicList.h"
#include "screens/heroes/equipment/EquipTypeButton.h"

/// The bag, one kind of item at a time; the runes are shown in the list's place.
class EquipManageList : public EquipDynamicList {
public:
    void Bind(Binder& bind) override;
    const EquipRows& Equips() const override { return equipItems; }
    void UpdateUI() override;
    void SelectTypeButton(EquipTypeButton::Type type);

protected:
    void OnActivated() override;

private:
    void UpdateEquipItems();
    /// Lists the pets of which the player has only pieces.
    void AddPetPlaceholders();
    void UpdateButtonTexts();
    void AddedEquipEvent(const std::shared_ptr<Equip>& equip);
    void RemovedEquipEvent(const std::shared_ptr<Equip>& equip);

    EquipRows equipItems;
    Handle<Text> noEquipPanel;
    std::vector<Handle<EquipTypeButton>> typeButtons;
    Handle<EquipTypeButton> selectedTypeButton;
};
