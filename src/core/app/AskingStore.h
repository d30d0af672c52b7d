#pragma once

#include "platform/services/InAppStore.h"

/// The game's stand-in for the phone's store on the desktop. Like a store's sheet it names the product and its price
/// and asks whether to buy it; a yes grants it for nothing, since there is no store to pay in.
class AskingStore : public InAppStore {
public:
    void Purchase(const StoreProduct& product, std::function<void(bool isBought)> done) override;
};
