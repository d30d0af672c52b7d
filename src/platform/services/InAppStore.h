#pragma once

#include <functional>
#include <string>

/// What the game sells: the store's id of it, and its name and price as the game shows them.
struct StoreProduct {
    std::string id;
    std::string title;
    std::string price;
};

/// The phone's store, which sells what the game offers for real money.
class InAppStore {
public:
    virtual ~InAppStore() = default;

    /// Calls back once, with whether the product was bought.
    virtual void Purchase(const StoreProduct& product, std::function<void(bool isBought)> done) = 0;
};

/// The desktop has no store that takes money. This stand-in grants every product at once and for nothing, so that all
/// that a phone would sell can be played; the game never charges for it. The game puts one that asks first in its
/// place.
class FreeStore : public InAppStore {
public:
    void Purchase(const StoreProduct&, std::function<void(bool)> done) override { done(true); }
};
