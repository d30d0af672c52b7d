// The values of an item's lines: their seeds, their quality and their growth by grade and level.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "model/Equip.h"
#include "model/UpgradeBase.h"

namespace {

using OptionSeed = Equip::OptionSeed;

// A seed packs two numbers. The whole part is the starting value in percent, and a fraction is the
// growth per level: 50.15 starts at 50% and gains 15% of its value with each level. A seed without
// a fraction, such as 3, grows by a flat amount instead.
constexpr OptionSeed kWeaponOptions[] = {
    {"attack", 50.15f}, {"skillAttack", 15.1f}, {"criDmg", 20.1f}, {"criRate", 3},
    {"criHeal", 3},     {"coolSpd", 10},        {"attackSpd", 10}, {"goldFind", 15},
};
constexpr OptionSeed kArmourOptions[] = {
    {"attack", 40.1f},      {"hpMax", 30.15f},      {"phyicsRes", 10000.1f}, {"magicRes", 10000.1f},
    {"criDodge", 4000.05f}, {"skillAttack", 15.1f}, {"coolSpd", 10},         {"attackSpd", 10},
    {"moveSpd", 15},        {"equipFind", 10},      {"goldFind", 10},        {"materialFind", 10},
};
constexpr OptionSeed kAccessoryOptions[] = {
    {"skillAttack", 15.1f}, {"criDmg", 20.1f},       {"criRate", 3},         {"criHeal", 3},
    {"hpMax", 30.15f},      {"phyicsRes", 10000.1f}, {"magicRes", 10000.1f}, {"criDodge", 4000.05f},
    {"moveSpd", 10},        {"equipFind", 15},       {"goldFind", 15},       {"materialFind", 15},
};
constexpr OptionSeed kSkinOptions[] = {
    {"attack", 8.2f},     {"skillAttack", 15.2f}, {"criDmg", 15.2f},    {"criRate", 5.2f},   {"criHeal", 5.2f},
    {"hpMax", 8.2f},      {"phyicsRes", 20.2f},   {"magicRes", 20.2f},  {"criDodge", 20.2f}, {"coolSpd", 10.2f},
    {"attackSpd", 10.2f}, {"moveSpd", 10.2f},     {"equipFind", 10.2f}, {"goldFind", 10.2f}, {"materialFind", 10.2f},
};
/// A pet's rows bring their own seeds.
constexpr auto kPetOptions = [] {
    auto options = std::to_array(kSkinOptions);
    for (OptionSeed& option : options) option.seed = 0;
    return options;
}();

/// A promotion is worth all the levels of the grade left behind, and this many more.
constexpr int kPromotionBonusLevels = 3;
/// An option without a fraction gains its seed once in this many levels.
constexpr double kLevelsPerSeed = 5;
// Seeds count in percent while the stored values are plain factors, so a seed of 50 is stored as
// 0.5.
constexpr double kPercent = 100;
/// A heavy stat that the definition itself names counts this much, in place of the armour's weight.
constexpr double kFixedHeavyFactor = 2;

int MaxLevelOfGrade(int grade) {
    return ToInt(UpgradeBase::Require("EquipLevelUp" + std::to_string(grade))->maxLevel);
}

// An empty or reversed range gives 0, which also avoids a division by zero. Values outside the
// range are clamped to its ends.
double ShareOfRange(double value, double low, double high) {
    return high > low ? std::clamp((value - low) / (high - low), 0.0, 1.0) : 0;
}

}  // namespace

// The spans point at constants that live as long as the program, so callers may keep them.
std::span<const OptionSeed> Equip::GetOptions(EquipBase::Type type) {
    switch (type) {
        case EquipBase::Type::Wpn: return kWeaponOptions;
        case EquipBase::Type::Arm: return kArmourOptions;
        case EquipBase::Type::Acc: return kAccessoryOptions;
        case EquipBase::Type::Skin: return kSkinOptions;
        case EquipBase::Type::Pet: return kPetOptions;
    }
    return {};
}

// A key that the type does not offer has a seed of 0.
float Equip::GetOptionValue(EquipBase::Type type, std::string_view key) {
    const auto options = GetOptions(type);
    const auto found = std::ranges::find(options, key, &OptionSeed::key);
    return found == options.end() ? 0 : found->seed;
}

// Slots below MinGrade stay 0, and LevelByRate relies on that to pass over them.
Equip::ByGrade Equip::baseSeedByGrade() {
    ByGrade levels{};
    for (int grade = EquipBase::MinGrade; grade <= EquipBase::MaxGrade; ++grade) levels[grade] = MaxLevelOfGrade(grade);
    return levels;
}

// The table's seed goes along as an argument, so the definition can work with either its own seed
// or the common one.
double Equip::SeedOf(int index, std::string_view key) const {
    return equipBase()->GetOptionValue(index, key, GetOptionValue(equipBase()->type, key));
}

double Equip::ThrowDiceOptionValue(int index, std::string_view key, float randRange) const {
    if (key.empty() || !HasDefinition()) return 0;
    const EquipBase& base = *equipBase();
    const double seed = SeedOf(index, key);
    const int whole = ToInt(seed);
    const double fraction = seed - whole;
    const double grown =
        fraction > 0 ? CalculateMultipleBaseValue(whole, fraction, base.grade) : CalculatePlusValue(whole, base.grade);
    // Skins and pets ignore the quality, so the same key and definition give them the same value
    // each time.
    const float quality = base.IsGear() ? randRange : 1;
    // Flat options keep a third decimal, as their values are small: 0.033 would otherwise become
    // 0.03.
    const double value = RoundDecimals(grown * ArmourFactor(key) * quality / kPercent, fraction > 0 ? 2 : 3);
    if (value == 0 && key != Ability::kRandomKey) {
        Log::Error(fmt::format("baseValue is Null(equipBase={} key={})", base.name, key));
    }
    return value;
}

// Applies to armour alone. With a weight of 1.25, a light stat counts 1 / 1.25 = 0.8 and a heavy
// one 1.25, or 2 if the definition names it.
double Equip::ArmourFactor(std::string_view key) const {
    const EquipBase& base = *equipBase();
    if (base.type != EquipBase::Type::Arm) return 1;
    switch (Ability::GetArmWeightType(key)) {
        case Ability::WeightType::Light: return 1 / base.weight;
        case Ability::WeightType::Heavy: return base.ContainsOption(key) ? kFixedHeavyFactor : base.weight;
        default: return 1;
    }
}

// Compounds over the grades left behind. If the grade below has 10 levels, a seed of 50.15 is
// multiplied by (10 + 3) * 0.15 + 1 = 2.95 and becomes 147.5.
double Equip::CalculateMultipleBaseValue(int intSeed, double multipleValue, int grade) const {
    double value = intSeed;
    if (!equipBase()->IsGear()) return value;
    for (int passed = EquipBase::MinGrade; passed < grade; ++passed) {
        value *= (MaxLevelOfGrade(passed) + kPromotionBonusLevels) * multipleValue + 1;
    }
    return value;
}

// Adds up instead of compounding, with each step taken from the seed and not from the running
// value. A seed of 3 over a grade of 10 levels gains 3 / 5 * 13 = 7.8 and becomes 10.8.
double Equip::CalculatePlusValue(double seed, int grade) const {
    double value = seed;
    if (!equipBase()->IsGear()) return value;
    for (int passed = EquipBase::MinGrade; passed < grade; ++passed) {
        value += seed / kLevelsPerSeed * (MaxLevelOfGrade(passed) + kPromotionBonusLevels);
    }
    return value;
}

// Has to run after any change to the level, the lines or the sockets, because it rebuilds the
// calculated values from the stored ones. Without a definition they all become 0.
void Equip::CalculateAbility() {
    // Must come first: the loop below indexes keys and values by line and needs both lists to be
    // equally long.
    EvenOutLines();
    calculatedAbilityValues.assign(abilityValues.begin(), abilityValues.end());
    abilityPointCounts = {};
    if (!HasDefinition()) {
        std::ranges::fill(calculatedAbilityValues, 0);
        return;
    }
    // Covers the option lines only. Rune lines behind them keep their stored value, do not grow
    // with the level and are not counted as points.
    for (int index = 0; index < GetBaseAbilityCount(); ++index) {
        calculatedAbilityValues[index] = ValueAtLevel(index);
        ++abilityPointCounts[Ability::GetPointType(abilityKeys[index])];
    }
}

/// A damaged record may lack a key or a value. It gets blank ones, and loses nothing.
void Equip::EvenOutLines() {
    // The longest list sets the length, so resizing can only add entries and never cuts any off.
    const size_t count = std::max({abilityKeys.size(), abilityValues.size(), sockets.size()});
    if (abilityKeys.size() == count && abilityValues.size() == count) return;
    VerifyAction([&] {
        abilityKeys.resize(count);
        abilityValues.resize(count);
    });
}

double Equip::ValueAtLevel(int index) const {
    // The marker passes through unchanged; scaling it would turn it into an ordinary number.
    if (abilityValues[index] == kUnknownValue) return kUnknownValue;
    const std::string& key = abilityKeys[index];
    const double seed = SeedOf(index, key);
    const double whole = std::trunc(seed);
    // At level 10, a stored 0.55 with seed 50.15 becomes 0.55 * (0.15 * 10 + 1) = 1.375. A stored
    // 0.033 with seed 3 becomes 0.033 + 3 / 5 * 10 / 100 = 0.093, a gain that does not depend on
    // the stored quality.
    const double value = seed > whole ? abilityValues[index] * ((seed - whole) * level + 1)
                                      : abilityValues[index] + whole / kLevelsPerSeed * level / kPercent;
    // The weapon's weight enters here and not in the stored value, so comparing stored values with
    // a fresh roll needs no correction for it.
    return equipBase()->type == EquipBase::Type::Wpn && key == "attack" ? value * equipBase()->weight : value;
}

// With isGloval set, the lower end belongs to the worst hidden level of the grade; without it, to
// the item's own. GetOptionRangeMax mirrors this, so a higher hidden level shifts the whole range
// upwards.
float Equip::GetOptionRangeMin(bool isGloval) const {
    return OptionMin + static_cast<float>(isGloval ? HiddenLvMins.at(equipBase()->grade) : hiddenLv) / HiddenLvDiv;
}

float Equip::GetOptionRangeMax(bool isGloval) const {
    return OptionMax + static_cast<float>(isGloval ? HiddenLvMaxs.at(equipBase()->grade) : hiddenLv) / HiddenLvDiv;
}

float Equip::GetOptionRange(float rate) const {
    const float low = GetOptionRangeMin(false);
    return low + (GetOptionRangeMax(false) - low) * rate;
}

double Equip::GetHiddenLvRate() const {
    const int grade = equipBase()->grade;
    return ShareOfRange(hiddenLv, HiddenLvMins.at(grade), HiddenLvMaxs.at(grade));
}

// Both ends go through the same growth and rounding as the roll, so the share reflects the quality
// alone. For skins and pets the ends coincide and the result is 0.
double Equip::GetOptionValueRate(int index) const {
    const std::string& key = abilityKeys.at(index);
    const double low = ThrowDiceOptionValue(index, key, GetOptionRangeMin(false));
    return ShareOfRange(abilityValues.at(index), low, ThrowDiceOptionValue(index, key, GetOptionRangeMax(false)));
}

// Overwrites the hidden level and the option lines for good, so a preview has to call it on a
// copy. Rune lines stay as they are.
void Equip::PerfectOptions() {
    VerifyAction([&] {
        hiddenLv = HiddenLvMaxs.at(equipBase()->grade);
        for (int index = 0; index < GetBaseAbilityCount(); ++index) {
            abilityValues.at(index) = ThrowDiceOptionValue(index, abilityKeys[index], GetOptionRangeMax(true));
        }
    });
    CalculateAbility();
}
