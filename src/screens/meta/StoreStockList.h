#pragma once

#include "screens/heroes/equipment/EquipStockList.h"

class Text;

/// Base of the store's pages that sell items.
class StoreStockList : public EquipStockList {
protected:
    void OnActivated() override;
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
