#pragma once

#include "core/framework/IPressedBackKey.h"
#include "model/RuneBase.h"
#include "screens/heroes/runes/RuneItem.h"

/// The popup in which a page lets the player pick a rune from the inventory.
class RuneSelectionPanel : public Component, public IPressedBackKey {
public:
    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    /// It closes before the action gets the pick.
    void Show(const Rows<RuneBase>& availableRuneBases, RuneItem::Selected SelectedAction);
    void Hide() { SetVisible(false); }

private:
    Handle<Node> mask;
};
