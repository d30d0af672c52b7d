#pragma once

#include "screens/heroes/equipment/EquipDynamicList.h"

class BuyButton;

/// The equipment shop, whose stock can be refreshed for free now and then, and for diamonds in between.
class EquipStoreList : public EquipDynamicList {
public:
    void Bind(Binder& bind) override;
    const EquipRows& Equips() const override;
    EquipListItem::ListType EquipListType() const override { return EquipListItem::ListType::Store; }
    void UpdateUI() override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    Handle<BuyButton> refreshButton;
    Handle<Node> soldOutPanel;
};
