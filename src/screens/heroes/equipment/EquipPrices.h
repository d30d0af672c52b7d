#pragma once

#include <memory>

inline namespace Datas {
class Equip;
class RuneBase;
class UpgradeBase;
}  // namespace Datas

/// What it costs to buy or improve an item, each as a private upgrade row for a `BuyButton` or `BuyButton::Pay`.
class EquipPrices {
public:
    using Price = std::shared_ptr<UpgradeBase>;

    /// Of a shop's item; for a pet, of a bundle of its pieces.
    static Price Purchase(const Equip& equip);
    static Price LevelUp(const Equip& equip);
    static Price Promotion(const Equip& equip);
    static Price RuneInsertion(const Equip& equip, const RuneBase& rune);
    static Price PetAcquisition(const Equip& pet);
};
