#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/QZData.h"
#include "core/net/TextMap.h"
#include "engine/base/EnumNames.h"

inline namespace Datas {

/// The stat block: sixteen stats, each with its member's name as key, and any number of special ones.
class Ability : public QZData {
public:
    enum class PointType { None, Attack, Defence, Explore };
    BOOST_DESCRIBE_NESTED_ENUM(PointType, None, Attack, Defence, Explore)
    enum class WeightType { Heavy, Middle, Light };
    BOOST_DESCRIBE_NESTED_ENUM(WeightType, Heavy, Middle, Light)

    using Stat = double Ability::*;

    /// The key of an option line that each item rolls for itself.
    static constexpr std::string_view kRandomKey = "rand";

    double attack = 0;
    double skillAttack = 0;
    double hpMax = 0;
    double equipFind = 0;
    double goldFind = 0;
    double materialFind = 0;
    double criDmg = 0;
    double criRate = 0;
    double criHeal = 0;
    double phyicsRes = 0;
    double magicRes = 0;
    double specialRes = 0;
    double criDodge = 0;
    double coolSpd = 0;
    double attackSpd = 0;
    double moveSpd = 0;
    CompactMap<std::string, double> specials;

    /// These two know only the sixteen stats, and log any other key.
    std::optional<double> operator[](std::string_view key) const;
    void Set(std::string_view key, double value);

    /// Any other key than a stat's is a special, which starts at 0.
    void Add(std::string_view key, double value);
    void Multiple(std::string_view key, double value);
    void AddSpecials(const Ability& other);
    void MultipleSpecials(const Ability& other);

    /// Merge the summed lines of worn items, of passive skills and of a skin.
    void EquipEffect(const Ability& other);
    void PassiveEffect(const Ability& other);
    void SkinEffect(const Ability& other);
    /// The stats alone, also of a creature definition.
    Ability Copy() const;

    /// The share that a resistance blocks: half at 300.
    double GetPhyicsResPercent(double multiple = 1) const;
    double GetMagicResPercent(double multiple = 1) const;
    double GetSpecialResPercent(double multiple = 1) const;
    double GetCriDodgePercent(double multiple = 1) const;
    double GetCastSpeed() const;

    static PointType GetPointType(std::string_view key);
    static bool IsPointTypeOrNull(std::string_view key, PointType type);
    static WeightType GetArmWeightType(std::string_view key);
    static std::vector<std::string> GetKeys(const std::vector<std::string>& withoutKeys = {});

    static std::string GetDisplayName(std::string_view key);
    static std::string GetDisplayName(Stat stat);
    /// A hero's values are totals; an item's are bonuses, and a skin's factors.
    static std::string GetDisplayValue(std::string_view key, double value, bool isHero = false, bool isSkin = false);
    static std::string GetDisplayText(std::string_view key, double value, bool isHero = false, bool isSkin = false);
    static std::string GetDisplayText(Stat stat, double value, bool isHero = false, bool isSkin = false);

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;

protected:
    /// The sixteen values in the order of their keys.
    std::vector<double> StatValues() const;

private:
    double& StatOrSpecial(std::string_view key);
};

}  // namespace Datas
