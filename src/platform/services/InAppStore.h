#pragma once

#include <functional>
#include <string>

/// The phone's store, which sells what the game offers for real money.
class InAppStore {
public:
    virtual ~InAppStore() = default;

    /// Calls back once, with whether the product was bought.
    virtual void Purchase(const std::string& productId, std::function<void(bool isBought)> done) = 0;
};

/// The desktop has no store that takes money. This stand-in grants every product at once and for nothing, so that all
/// that a phone would sell can be played; the game never charges for it.
class FreeStore : public InAppStore {
public:
    void Purchase(const std::string&, std::function<void(bool)> done) override { done(true); }
};
