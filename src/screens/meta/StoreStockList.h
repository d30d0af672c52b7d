#pragma once

#include "screens/heroes/equipment/EquipDynamicList.h"

class BuyButton;
class Text;
inline namespace Datas {
class Player;
}

/// Base of the store's pages that sell a rotating stock of items.
class StoreStockList : public EquipDynamicList {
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
    Handle<Node> soldOutPanel;
};

/// The store's skin page.
class StoreSkinList : public StoreStockList {
public:
    const EquipRows& Equips() const override;

protected:
    void OnCreated() override;
    void OnActivated() override;
};

/// The store's pet page, which sells pieces of pets and opens late in the game.
class StorePetList : public StoreStockList {
public:
    /// The best cleared stage from which it is open.
    static constexpr int kOpenStage = 500;

    void Bind(Binder& bind) override;
    const EquipRows& Equips() const override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    Handle<Node> noEquipPanel;
    Handle<Text> lockText;
};
