#pragma once

#include <memory>
#include <string>

#include "model/EquipBase.h"
#include "model/Treasure.h"

inline namespace Datas {

class Equip;

/// An equipment drop: rolling it settles the grade, the definition and the item.
class EquipDice : public Treasure {
public:
    enum class Type { Random, Arm, Acc, MeleeWpn, RangeWpn, MagicWpn, Wpn };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Random, Arm, Acc, MeleeWpn, RangeWpn, MagicWpn, Wpn)

    Type type = Type::Random;
    /// The chance that a drop without a grade yields anything.
    float firstChance = 0;
    bool isServant = false;
    std::string code;
    /// Below `EquipBase::MinGrade` while it is still to be rolled.
    int grade = 0;
    int stage = 0;
    /// -1 lets the item roll its sockets.
    int socket = -1;

    EquipDice() = default;
    EquipDice(Type type, int grade, float magicChance, int stage, std::string log, bool isServant = false);
    EquipDice(Type type, int grade, float magicChance, int stage, int socket, std::string log, bool isServant = false);

    static std::string GetName(Type type);
    static Type TypeFromBase(EquipBase::Type type);

    /// Draws a definition of its kind and grade, or null.
    std::shared_ptr<EquipBase> GetEquipBase() const;
    /// Rolls it first; null when it yields nothing.
    std::shared_ptr<Equip> GetEquip(double chance = kPartyFind);

    std::string GetName() const override { return GetName(type); }
    Color GetColor() const override;
    std::string GetTitle() const override;
    Sprite GetIconSprite() override;
    void Dice(double chance) override;

    void Fields(FieldVisitor& visit) override;

private:
    std::shared_ptr<Equip> equip;
    bool isDiced = false;
};

}  // namespace Datas
