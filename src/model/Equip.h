#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/net/InlineList.h"
#include "model/EnumArray.h"
#include "model/EquipBase.h"
#include "model/Material.h"
#include "model/Unit.h"

inline namespace Datas {

class Creature;

/// An owned item: one roll of a definition. Its lines are first the options, then one for each socket.
/// Always held by a shared pointer. An operation whose conditions are not met does nothing, and prices are the
/// caller's to take.
class Equip : public Unit, public std::enable_shared_from_this<Equip> {
public:
    /// The whole part of a seed is an option's base size. With a fraction it grows by that share of itself per level.
    struct OptionSeed {
        std::string_view key;
        float seed;
    };
    using ByGrade = std::array<int, EquipBase::MaxGrade + 1>;

    static constexpr float OptionMin = 0.7f;
    static constexpr float OptionMax = 1.0f;
    static constexpr int CURRENT_VER = 1;
    static constexpr ByGrade HiddenLvMins{1, 1, 1, 50, 100, 500, 1000, 1000};
    static constexpr ByGrade HiddenLvMaxs{1, 1, 500, 1000, 1400, 1900, 2500, 4000};
    static constexpr float HiddenLvDiv = 10000;
    static constexpr ByGrade enchantValues{1, 1, 2, 2, 2, 2, 5, 10};
    static constexpr ByGrade enchantPlusValues{1, 1, 1, 1, 1, 1, 1, 2};
    /// As a hidden level or a socket count: roll it.
    static constexpr int kRoll = -1;
    /// The value of a preview's line that is yet to be rolled. It is shown as a name alone.
    static constexpr double kUnknownValue = -1;

    // Saved.
    bool isOpen = false;
    /// 0 for nobody.
    int64_t equipHeroId = 0;
    InlineText code;
    int level = 0;
    /// The quality that shifts the range in which lines are rolled.
    int hiddenLv = 1000;
    int ver = 0;
    int enchantCount = 0;
    /// The line that enchants are bound to until the next promotion, or -1.
    int enchantIndex = -1;
    std::string log;
    /// Room for the lines of every item that the tables roll: five options and three sockets at most.
    InlineList<std::string, 8> abilityKeys;
    InlineList<double, 8> abilityValues;
    /// A rune code or "" for each socket.
    InlineList<std::string, 3> sockets;

    // Rebuilt at run time.
    bool isKingdom = false;
    EnumArray<Ability::PointType, int> abilityPointCounts;
    /// Each line's value at the item's level.
    std::vector<double> calculatedAbilityValues;

    /// Defined apart, so that a record made to be read (`std::make_shared<Equip>()`) is not first filled with zeros:
    /// every member has its own initial value.
    Equip();
    Equip(const EquipBase& equipBase, int level, int hiddenLv, int socket, std::string log, bool isOpen = false,
          Ability::PointType pointType = Ability::PointType::None);

    /// Forgets the definition, so that it is looked up again.
    void Init() { _equipBase = nullptr; }
    /// Never null: an unknown code gets a stand-in, whose lines are worth nothing, so that the item can still be
    /// listed and saved.
    const std::shared_ptr<EquipBase>& equipBase() const;
    bool HasDefinition() const;
    /// Null when nobody, or no hero of the player, wears it.
    std::shared_ptr<Creature> equipHero() const;

    // Rolling. "Global" means the quality range of the whole grade, not that of the item's own hidden level.
    void ThrowDiceWithBase(const EquipBase& newEquipBase, int initLevel, int initHiddenLv = kRoll,
                           int initSocket = kRoll, Ability::PointType pointType = Ability::PointType::None);
    std::vector<std::string> GetDiceOptionKeys(int optionIndex) const;
    void ThrowDiceOption(int optionIndex, bool isGloval, Ability::PointType pointType);
    void ThrowDiceOption(int optionIndex, const std::string& optionKey, bool isGloval);
    /// The base value of a line at a quality; it draws nothing.
    double ThrowDiceOptionValue(int index, std::string_view key, float randRange) const;
    double CalculateMultipleBaseValue(int intSeed, double multipleValue, int grade) const;
    double CalculatePlusValue(double seed, int grade) const;
    float GetOptionRangeMin(bool isGloval) const;
    float GetOptionRangeMax(bool isGloval) const;
    float GetOptionRangeDice(bool isGloval) const;
    float GetOptionRange(float rate) const;

    static std::span<const OptionSeed> GetOptions(EquipBase::Type type);
    static float GetOptionValue(EquipBase::Type type, std::string_view key);
    /// Texts that forbid the option when the definition's `line` contains one.
    static std::vector<std::string_view> GetIncompatibleLines(std::string_view option);
    /// The highest item level of each grade.
    static ByGrade baseSeedByGrade();
    static float GetRateOfHiddenLv(int grade, float hiddenLv);
    /// A hidden level from one of `indexCount` equal slices of the grade's range.
    static int GetHiddenLvDice(int grade, int index, int indexCount);
    /// The level and grade at a share of the way through all levels of all grades.
    static int LevelByRate(float rate, int& grade);

    // Lines.
    void CalculateAbility();
    int GetBaseAbilityCount() const;
    double GetCalculatedValueSum(std::string_view key) const;
    int GetDisplayHiddenLv() const;
    bool isOldVersion() const { return ver < CURRENT_VER; }
    double GetHiddenLvRate() const;
    /// Where a line lies between the item's worst roll (0) and its best (1).
    double GetOptionValueRate(int index) const;
    /// Gives the item the best quality of its grade and the best roll on each option.
    void PerfectOptions();

    // Sockets.
    /// Null for an empty socket.
    std::shared_ptr<RuneBase> RuneIn(int socketIndex) const;
    std::pair<std::string, double> GetSocketKeyValue(int socketIndex) const;
    int GetBlankSocketCount() const;
    int GetInsertedSocketCount() const;
    bool IsInsertedSocketAbility(std::string_view key) const;
    bool IsPossibleRune(const RuneBase& runeBase) const;
    void ResetSocket(int count);
    void InsertRune(const std::string& runeCode);
    void RemoveRune(int index);
    void RemoveAllRunes();

    // Operations.
    void Open();
    void ChangeHeroId(int64_t heroId);
    void LevelUp();
    bool IsMaxLevel() const;
    int GetMaxLevel() const;
    bool CanGradeUp() const;
    /// The caller raises the events and recomputes the wearer.
    void GradeUp();
    /// Takes the material for one enchant.
    void EnchantCountUp();
    void EnchantOption(int optionIndex, const std::string& key, double value);
    void ChangeOption(int optionIndex, const std::string& key, double value);
    /// Rolls options and sockets again, and saves.
    void ReMakeOptions();
    /// Tells the screens that it has changed, with a sound, and recomputes its wearer.
    void AnnounceChange(const char* sound);

    std::shared_ptr<Material> GetEnchantMaterial() const;
    int GetEnchantMaterialCount() const;
    /// The equipment pieces, and the promotion stones, that disassembling it gives.
    int GetDisassemblyStoneCount(float divValue) const;
    int GetDisassemblyUpgradeStoneCount() const;

    std::string GetDescription() const;

    /// For `SortRecords`.
    static int EquipManageCompare(const Equip& c1, const Equip& c2);
    static int SelectionCompare(const Equip& c1, const Equip& c2);
    static int GradeCompare(const Equip& c1, const Equip& c2);

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;

private:
    bool IsOptionLine(int index) const { return index >= 0 && index < GetBaseAbilityCount(); }
    double SeedOf(int index, std::string_view key) const;
    double ArmourFactor(std::string_view key) const;
    double ValueAtLevel(int index) const;
    void SetLine(int index, const std::string& key, double value);
    void EvenOutLines();
    std::string DescribeOptions() const;
    std::string DescribeRunes() const;

    mutable std::shared_ptr<EquipBase> _equipBase;
    mutable bool isStandIn = false;
};

}  // namespace Datas
