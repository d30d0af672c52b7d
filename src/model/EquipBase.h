#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Clock.h"
#include "model/Ability.h"
#include "model/DefinitionTables.h"

inline namespace Datas {

/// The definition of a weapon, armour, accessory, skin or pet, of which each `Equip` is one roll.
class EquipBase : public QZData {
public:
    enum class Type { Skin, Wpn, Arm, Acc, Pet };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Skin, Wpn, Arm, Acc, Pet)
    /// A weapon family or a hero class. `All` is a group like any other, not a wildcard.
    enum class Group {
        All,
        LongSwd,
        GreatSwd,
        Axe,
        Dagger,
        Bow,
        Wand,
        Staff,
        Crusader,
        Knight,
        Berserker,
        Thief,
        Hunter,
        Healer,
        Wizard,
        Shaman,
        Seeker,
        Bard
    };
    BOOST_DESCRIBE_NESTED_ENUM(Group, All, LongSwd, GreatSwd, Axe, Dagger, Bow, Wand, Staff, Crusader, Knight,
                               Berserker, Thief, Hunter, Healer, Wizard, Shaman, Seeker, Bard)

    static constexpr int MinGrade = 2;
    static constexpr int MaxGrade = 7;
    static constexpr int kLegendGrade = 6;
    static constexpr int kOptionLines = 5;

    std::string name;
    Type type = Type::Skin;
    Group group = Group::All;
    /// The piece of armour, the look of a skin or the code of a pet.
    std::string line;
    float range = 0;
    float weight = 0;
    int grade = 0;
    /// The number of the material that enchants it.
    int material = 0;
    /// The keys of the option lines, filled from the first.
    std::string op1, op2, op3, op4, op5;
    /// Their seeds; 0 takes the usual seed of the key.
    double v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
    /// How many of the first lines help the whole party just by being owned.
    int passive = 0;
    int socket = 0;
    bool isLimited = false;
    /// The last day on which stores offer it.
    DateTime saleTime;

    static void SetBases(const Rows<EquipBase>& bases);
    static std::shared_ptr<EquipBase> GetBase(const std::string& code);
    static std::shared_ptr<EquipBase> GetPetBase(std::string_view petCode);
    /// The rows that a hero class may wear; an empty `line` takes any.
    static Rows<EquipBase> Find(Type type, const std::string& heroCode, int grade, std::string_view line = {});
    static Rows<EquipBase> Find(Type type, int grade);
    /// What a creature shows with that slot empty, or null.
    static std::shared_ptr<EquipBase> FindDefaultBase(Type type, const CreatureBase& creatureBase);
    /// What promotion turns it into, or null.
    std::shared_ptr<EquipBase> GetUpgradeEquipBase() const;
    const std::shared_ptr<UpgradeBase>& levelUpUpgradeBase() const;
    const std::shared_ptr<UpgradeBase>& buyUpgradeBase() const;

    std::string GetCode() const;
    std::string GetSkinCode() const { return EnumName(group) + line; }
    const std::string& GetPetCode() const { return line; }
    /// A weapon, armour or accessory: the types that have sockets, grow by grade and can be promoted.
    bool IsGear() const { return type != Type::Skin && type != Type::Pet; }

    std::array<std::string, kOptionLines> GetKeys() const { return {op1, op2, op3, op4, op5}; }
    std::string GetOptionKey(int index) const;
    double GetOptionValue(int index, std::string_view key, double defaultValue) const;
    int OptionCount() const;
    bool ContainsOption(std::string_view option) const;

    /// 0 for no item, else 2 to 6.
    static int GetRandomGrade(int stage, double magicChance, double firstChance, bool isServant = false,
                              int stageLimitSeed = 2000, float mfPowSeed = 0.97f, float legendSeed = 5e-5f,
                              float legendMfSeed = 0.015f);
    /// Prefers rows all of whose fixed lines serve the point type.
    static std::shared_ptr<EquipBase> GetRandomEquipBase(int grade, Type type, const std::string& heroCode,
                                                         Ability::PointType pointType, std::string_view line = {});
    /// Without a hero code it draws one, mostly from the battle party.
    static std::shared_ptr<EquipBase> GetRandomEquipBase(int grade, Type type, std::string heroCode = {});
    /// Removes from `types` those that do not come in the grade.
    static std::shared_ptr<EquipBase> GetRandomEquipBase(int grade, std::vector<Type>& types);

    /// The pieces that it still takes to get this pet and level it fully.
    double GetNeedPetPiece() const;
    bool IsFullPetPiece() const;
    bool IsSale() const;

    float GetMeleeRangeRatio() const { return range + range; }
    float GetWeaponSpeed() const;
    static std::string GetGradeTitle(int grade);
    static std::string GetTypeName(Type type);
    std::string GetTypeName() const { return GetTypeName(type); }
    std::string ColorName() const;
    /// The best possible item. Rolling one takes an id and random draws.
    std::string GetDescription() const;

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;

private:
    std::shared_ptr<UpgradeBase> FindUpgradeRow(std::string_view action) const;

    mutable std::shared_ptr<UpgradeBase> levelUpRow;
    mutable std::shared_ptr<UpgradeBase> buyRow;
};

}  // namespace Datas
