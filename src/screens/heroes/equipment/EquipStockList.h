#pragma once

#include <string>

#include "screens/heroes/equipment/EquipDynamicList.h"

class BuyButton;
inline namespace Datas {
class Player;
}

/// Base of the shops that sell a rotating stock of items, which can be refreshed for free now and then, and for
/// diamonds in between. Their template is `Prefabs/UI/EquipStock`.
class EquipStockList : public EquipDynamicList {
public:
    void Bind(Binder& bind) override;
    EquipListItem::ListType EquipListType() const override { return EquipListItem::ListType::Store; }
    void UpdateUI() override;

protected:
    void OnActivated() override;
    void InitRefreshButton(const std::string& rowCode, void (Player::*restock)());
    /// Catches up with a stock from which something has been bought.
    void UpdateIfStockChanged();

    Handle<BuyButton> refreshButton;

private:
    Handle<Node> soldOutPanel;
};
