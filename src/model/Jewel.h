#pragma once

#include <string>

#include "model/EquipBase.h"
#include "model/Treasure.h"

inline namespace Datas {

/// An amount of a currency.
class Jewel : public Treasure {
public:
    enum class Type {
        Gold,
        EquipPiece,
        HeroScroll,
        HeroBook,
        WpnStone,
        ArmStone,
        AccStone,
        WorldCoin,
        SkyStone,
        Diamond,
        Money,
        PetPiece
    };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Gold, EquipPiece, HeroScroll, HeroBook, WpnStone, ArmStone, AccStone, WorldCoin,
                               SkyStone, Diamond, Money, PetPiece)

    Type type = Type::Gold;
    /// The pet whose pieces these are.
    std::string code;

    Jewel() = default;
    Jewel(Type type, double count, std::string log = {});
    Jewel(Type type, std::string code, double count, std::string log = {});

    static std::string GetName(Type type, std::string_view code = {});
    static Color GetColor(Type type);
    static std::string GetColorName(Type type);
    static std::string GetTypeDescription(Type treasureType);
    /// The stone that promotes items of that type.
    static Type TreasureTypeFromEquipType(EquipBase::Type type);

    int GetGrade() const;
    std::string GetName() const override { return GetName(type); }
    Color GetColor() const override;
    std::string GetTitle() const override;
    Sprite GetIconSprite() override;
    /// Gold grows by the chance.
    void Dice(double chance) override;
    /// Pieces of two pets never stack, or one pet would be paid the other's.
    bool IsAddableWith(const Treasure& other) const override;

    void Fields(FieldVisitor& visit) override;

private:
    bool isDiced = false;
};

}  // namespace Datas
