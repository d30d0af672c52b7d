#pragma once

#include <functional>
#include <string>

inline namespace Datas {
class UpgradeBase;
}

/// What one row of the store's item page says and gives, as of the moment it was made: the amount that it shows is
/// the amount that it grants. Each maker takes the upgrade row that prices it.
struct StoreOffer {
    using Action = std::function<void()>;

    std::string title;
    std::string description;
    /// Empty for an offer that is paid by watching a video.
    std::string question;
    /// Asked at the tap: why it cannot be bought, or an empty text.
    std::function<std::string()> refusal;
    /// Runs once the row has been paid.
    Action grant;
    /// For a box, in place of `grant`: opens it, and runs `pay` inside the save that stores its contents.
    std::function<void(Action pay)> open;
    bool isListed = true;

    static StoreOffer FreeGold(const UpgradeBase& row);
    static StoreOffer Gold(const UpgradeBase& row);
    static StoreOffer FreeSuperPotion(const UpgradeBase& row);
    static StoreOffer SuperPotion(const UpgradeBase& row);
    static StoreOffer BagSpace(const UpgradeBase& row);
    static StoreOffer ReturnBonus(const UpgradeBase& row);
    static StoreOffer StageWarp(const UpgradeBase& row);
    static StoreOffer OfflineSpeed(const UpgradeBase& row);
    /// The tiers are 1 to 3.
    static StoreOffer MonsterGold(const UpgradeBase& row, int tier);
    static StoreOffer HeroLimit(const UpgradeBase& row);
    static StoreOffer BoxOfGear(int baseGrade);
    static StoreOffer BoxOfRunes();
};
