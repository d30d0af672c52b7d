#pragma once

#include <memory>

inline namespace Datas {
class Creature;
class Equip;
}  // namespace Datas

/// What the equipment screens do to the player, without their questions and widgets. The caller has paid the price
/// that `EquipPrices` names.
class EquipActions {
public:
    // These three keep the active preset in step.
    /// Takes the item from whoever wears it.
    static void Wear(Creature& hero, const std::shared_ptr<Equip>& equip);
    static void TakeOff(Creature& hero, const Equip& equip);
    /// Gives every hero the best weapon, armour and accessory that is free; stronger heroes choose first.
    static void AutoEquip();

    static void LevelUp(Equip& equip);
    /// At its highest level, with a definition to turn into.
    static bool CanPromote(const Equip& equip);
    /// Tells nobody, so that the roll can be saved before `AnnouncePromotion` reveals it.
    static void Promote(Equip& equip);
    static void AnnouncePromotion(const std::shared_ptr<Equip>& equip);
    static void Disassemble(const std::shared_ptr<Equip>& equip);

    /// Whether it is a legendary item of the bag with a repeated line that a new roll would cure.
    static bool IsDefective(const std::shared_ptr<Equip>& equip);
};
