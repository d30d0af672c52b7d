#pragma once

#include <memory>
#include <string>

#include "core/net/QZData.h"
#include "model/DefinitionTables.h"
#include "model/Jewel.h"

inline namespace Datas {

/// Anything that grows by level: three curves over that level (value, custom value, price), a currency and a
/// maximum. The level is the player's, except in a private copy. A level argument of -1 means the current one.
class UpgradeBase : public QZData {
public:
    enum class Type {
        Default,
        /// A timed level, paid at its start.
        Progress,
        /// A timed level that starts free; while it runs, the next one can be bought.
        ProgressPaid,
        ProgressFree,
        /// A meter that refills by itself up to `maxLevel`.
        ProgressMax,
        /// From `customLevel` on, the value curve stands still and the custom curve is added.
        PlusLine,
        /// From `customLevel` on, the custom curve replaces the value curve.
        ChangeLine,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Default, Progress, ProgressPaid, ProgressFree, ProgressMax, PlusLine, ChangeLine)

    /// 0, seed × pow^level + plus, or seed × (level + 1)^pow + plus.
    enum class ValueType { None, Pow, ReversePow };
    BOOST_DESCRIBE_NESTED_ENUM(ValueType, None, Pow, ReversePow)

    static constexpr int kCurrentLevel = -1;

    int id = 0;
    Type type = Type::Default;
    Jewel::Type jewelType = Jewel::Type::Gold;
    std::string jewelCode;
    std::string code;
    std::string name;
    std::string description;
    std::string subDescription;
    ValueType customType = ValueType::None;
    ValueType valueType = ValueType::None;
    ValueType priceType = ValueType::None;
    int customLevel = 0;
    double customSeed = 0;
    double customPow = 0;
    double customPlus = 0;
    double valueSeed = 0;
    double valuePow = 0;
    double valuePlus = 0;
    double priceSeed = 0;
    double pricePow = 0;
    /// Negative for no maximum.
    double maxLevel = 0;
    /// When 0 or more, the level lives here and not in the player. Not saved.
    double individualLevel = -1;

    static void SetBases(const Rows<UpgradeBase>& bases);
    /// Logs a missing code and gives null.
    static std::shared_ptr<UpgradeBase> GetBase(const std::string& code);
    /// For a row that the rules cannot do without: throws `std::out_of_range` when it is missing.
    static std::shared_ptr<UpgradeBase> Require(const std::string& code);
    /// A private copy that keeps its own level.
    std::shared_ptr<UpgradeBase> CloneAtLevel(double level) const;

    int currentLevel() const;
    double currentDoubleLevel() const;
    /// Whether the level has a fraction: a timer runs, or a meter is partly refilled.
    bool IsProgress() const;
    bool isMaxLevel(int level = kCurrentLevel) const;

    double GetValue(double level = kCurrentLevel) const;
    /// For a timed row, the seconds that one level takes.
    double GetCustomValue(double level = kCurrentLevel) const;
    /// The price of `count` levels in a row, starting at `level`.
    double GetLvUpPrice(int level = kCurrentLevel, int count = 1) const;
    double GetNextValue(int levelCount) const;
    double GetNextValueBonus(int levelCount) const;
    float GetNextValueBonusPercent(int levelCount) const;
    double GetNextCustomValueBonus(int levelCount) const;
    float GetNextCustomValueBonusPercent(int levelCount) const;

    bool CanLevelUp(int addValue = 1) const;
    /// False when it is not free and not possible. A free negative step spends from a meter.
    bool LevelUp(int addValue, bool isFree);
    /// The caller has asked `CanLevelUp`.
    void StartLevelUpProgress(bool isFree);
    void AddProgress(double timeDelta);
    void PerformLevelUp(double addValue, bool isTickValue);

    /// What is left of the running level, as "mm:ss" or "hh:mm:ss".
    std::string GetProgressTime() const;
    std::string GetDescription(int level = kCurrentLevel) const;
    std::string GetDescription(double value, double customValue) const;
    std::string GetSubDescription(int level = kCurrentLevel) const;
    std::string GetSubDescription(double value, double customValue) const;
    /// Fills the markers "[v]", "[c]", "[v%]" and "[c%]".
    static std::string ReplaceValueText(std::string text, double value, double customValue);

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;

private:
    bool IsTimed() const { return type == Type::Progress || type == Type::ProgressPaid; }
    bool HasCustomSegment() const { return type == Type::PlusLine || type == Type::ChangeLine; }
    void Charge(int levelCount) const;
    double SettleLevel(double from, double to, bool isTickValue) const;
};

}  // namespace Datas
