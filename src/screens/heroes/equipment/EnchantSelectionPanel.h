#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/framework/SceneSingleton.h"
#include "model/EquipBase.h"
#include "screens/heroes/equipment/EquipPicker.h"

class Toggle;

/// The picker through which the enchant, synthesis and socket pages choose an opened item of the bag. The world
/// scene places it once.
class EnchantSelectionPanel : public SceneSingleton<EnchantSelectionPanel, EquipPicker> {
public:
    using Filter = std::function<bool(const Equip&)>;
    using Picked = std::function<void(std::shared_ptr<Equip>)>;

    /// Offers a tab for each of the types, with the items that pass the filter.
    static void Show(Filter FilterEquip, const std::vector<EquipBase::Type>& filterTypes, Picked CompletedSelect);

    void Bind(Binder& bind) override;
    EquipListItem::ListType EquipListType() const override { return EquipListItem::ListType::Selection; }
    void TouchedEquipButton(const std::shared_ptr<Equip>& equip) override;
    void UpdateUI() override;

protected:
    void OnActivated() override;

private:
    struct EquipTypeButton {
        EquipBase::Type type;
        Handle<Toggle> button = {};

        bool IsIncludeType(const Equip& equip) const;
    };

    void SelectTypeButton(size_t index);

    std::vector<EquipTypeButton> typeButtons{
        {EquipBase::Type::Wpn}, {EquipBase::Type::Arm}, {EquipBase::Type::Acc}, {EquipBase::Type::Skin}};
    size_t selectedTypeButton = 0;
    Picked CompletedSelect;
    Filter FilterEquip;
};
