#pragma once

#include "core/framework/IPressedBackKey.h"
#include "screens/heroes/equipment/EquipDynamicList.h"

/// Base of the lists of items that open as a popup, with the equipment's currencies, and are kept for their next use.
class EquipPicker : public EquipDynamicList, public IPressedBackKey {
public:
    void Bind(Binder& bind) override;
    const EquipRows& Equips() const override { return selectionEquips; }
    void Hide() { SetVisible(false); }
    bool OnPressedBackKey() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// In front of the other popups.
    void Open();

    EquipRows selectionEquips;
    Handle<Text> noEquipPanel;
};
