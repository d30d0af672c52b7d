/*
 * Builds the price of each purchase or improvement from an upgrade row. The rows are shared
 * between items, so each method changes a clone; otherwise a limited item's factor would pile up
 * with every call. Grade or level picks the amount, and the item's type usually picks the
 * currency.
 */
#include "screens/heroes/equipment/EquipPrices.h"

#include "model/Equip.h"
#include "model/RuneBase.h"
#include "model/UpgradeBase.h"

namespace {

constexpr double kLimitedFactor = 3;
/// A pet's pieces cost the row's price once for each grade above this.
constexpr int kPetGradeFloor = 3;

/// Applies what an item changes about any of its prices.
EquipPrices::Price ForItem(EquipPrices::Price price, const EquipBase& base) {
    if (base.isLimited) price->priceSeed *= kLimitedFactor;
    if (base.type == EquipBase::Type::Pet) price->jewelCode = base.GetPetCode();
    return price;
}

Jewel::Type PetCurrency(const Equip& pet) {
    // Without material the price is in world coins, whatever `hiddenLv` is. Otherwise an odd
    // `hiddenLv` means sky stones and an even one, 0 included, diamonds.
    if (pet.equipBase()->material == 0) return Jewel::Type::WorldCoin;
    return pet.hiddenLv % 2 == 1 ? Jewel::Type::SkyStone : Jewel::Type::Diamond;
}

}  // namespace

EquipPrices::Price EquipPrices::Purchase(const Equip& equip) {
    const EquipBase& base = *equip.equipBase();
    Price price = base.buyUpgradeBase()->Clone<UpgradeBase>();
    if (base.isLimited) price->priceSeed *= kLimitedFactor;
    if (base.type == EquipBase::Type::Pet) {
        // Needs a grade above 3: grade 4 pays the row's price once and grade 5 twice, or six times
        // if it is also limited.
        price->priceSeed *= base.grade - kPetGradeFloor;
        price->jewelType = PetCurrency(equip);
    } else if (price->jewelType == Jewel::Type::WpnStone) {
        price->jewelType = Jewel::TreasureTypeFromEquipType(base.type);
    }
    return price;
}

EquipPrices::Price EquipPrices::LevelUp(const Equip& equip) {
    const EquipBase& base = *equip.equipBase();
    return ForItem(base.levelUpUpgradeBase()->CloneAtLevel(equip.level), base);
}

EquipPrices::Price EquipPrices::Promotion(const Equip& equip) {
    const EquipBase& base = *equip.equipBase();
    // The present grade names the row, so an item of grade 4 reads `EquipGradeUp4`.
    Price price = UpgradeBase::Require("EquipGradeUp" + std::to_string(base.grade))->CloneAtLevel(0);
    price->jewelType = Jewel::TreasureTypeFromEquipType(base.type);
    return price;
}

EquipPrices::Price EquipPrices::RuneInsertion(const Equip& equip, const RuneBase& rune) {
    Price price = UpgradeBase::Require("RuneCraft" + std::to_string(rune.grade))->CloneAtLevel(0);
    price->jewelType = Jewel::TreasureTypeFromEquipType(equip.equipBase()->type);
    return price;
}

EquipPrices::Price EquipPrices::PetAcquisition(const Equip& pet) {
    return ForItem(UpgradeBase::Require("EquipPetGet")->Clone<UpgradeBase>(), *pet.equipBase());
}
