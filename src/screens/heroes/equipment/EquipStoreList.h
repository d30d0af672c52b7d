#pragma once

#include "screens/heroes/equipment/EquipStockList.h"

/// The shop of weapons, armour and accessories.
class EquipStoreList : public EquipStockList {
public:
    const EquipRows& Equips() const override;

protected:
    void OnCreated() override;
    void OnActivated() override;
};
