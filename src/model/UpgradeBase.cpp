/*
 * Evaluates a row's value, custom and price curves at a level and words the results for display. A
 * level argument of -1 is first resolved to the current level, then the level goes through `Curve`
 * and the result is rounded or cut. `SetBases` fills one table with the rows by code and a second
 * with just the timed rows and meters. `CloneAtLevel` gives a copy whose level is independent of
 * the player's.
 */
#include "model/UpgradeBase.h"

#include <cmath>
#include <stdexcept>

#include "core/framework/CurrencyConverter.h"
#include "core/framework/NumberFormat.h"
#include "core/framework/TextFormat.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "model/Markup.h"
#include "model/RowQueries.h"

namespace {

const RecordType<UpgradeBase> kRecordType("Datas.UpgradeBase");

constexpr int kCurveDecimals = 5;
/// Gold prices are cut to what their short Korean text shows, whatever the player's language.
constexpr int kGoldDigitGroup = 4;

// `ReversePow` raises the level and `Pow` raises to it. With seed 10, power 2 and plus 5, level 3
// gives 5 + 10 × 8 = 85 for `Pow` and 5 + 10 × 16 = 165 for `ReversePow`.
double Curve(UpgradeBase::ValueType shape, double seed, double power, double plus, double level) {
    switch (shape) {
        case UpgradeBase::ValueType::Pow: return plus + seed * std::pow(power, level);
        case UpgradeBase::ValueType::ReversePow: return plus + seed * std::pow(level + 1, power);
        default: return 0;
    }
}

float WholePercent(double share) {
    return static_cast<float>(RoundHalfEven(share * 100));
}

// Rounds to one decimal after scaling: 0.1234 becomes 12.3%.
std::string PercentText(double share) {
    return FormatNumber(RoundDecimals(share * 100, 1)) + '%';
}

}  // namespace

void UpgradeBase::SetBases(const Rows<UpgradeBase>& bases) {
    for (const auto& row : bases) {
        if (row->code.starts_with("Quest")) row->name = Localization::Format(row->name);
        DefinitionTables::upgradeBases[row->code] = row;
        if (row->IsTimed() || row->type == Type::ProgressMax) {
            DefinitionTables::upgradeProgressBases[row->code] = row;
        } else {
            // A row installed again under the same code may have changed type, so its old entry
            // must go.
            DefinitionTables::upgradeProgressBases.erase(row->code);
        }
    }
}

std::shared_ptr<UpgradeBase> UpgradeBase::GetBase(const std::string& code) {
    return FindRow(DefinitionTables::upgradeBases, code);
}

std::shared_ptr<UpgradeBase> UpgradeBase::Require(const std::string& code) {
    auto row = ValueOr(DefinitionTables::upgradeBases, code);
    if (!row) throw std::out_of_range("Not Found Code(" + code + ")");
    return row;
}

std::shared_ptr<UpgradeBase> UpgradeBase::CloneAtLevel(double level) const {
    auto copy = Clone<UpgradeBase>();
    // A negative level would make the copy change the player's.
    copy->individualLevel = std::max(level, 0.0);
    return copy;
}

double UpgradeBase::GetValue(double level) const {
    if (level == kCurrentLevel) level = currentLevel();
    double custom = 0;
    if (HasCustomSegment() && level >= customLevel) {
        custom = GetCustomValue(level);
        if (type == Type::ChangeLine) return custom;
        // The value curve stops at the last level before the segment. For a `PlusLine` row with
        // `customLevel` 10, level 12 gives the value curve at 9 plus the custom curve at 3.
        level = customLevel - 1;
    }
    return RoundDecimals(custom + Curve(valueType, valueSeed, valuePow, valuePlus, level), kCurveDecimals);
}

double UpgradeBase::GetCustomValue(double level) const {
    if (level == kCurrentLevel) level = currentLevel();
    // The segment counts its own levels from 1, which is what `customLevel` itself becomes.
    if (HasCustomSegment()) level -= customLevel - 1;
    return RoundDecimals(Curve(customType, customSeed, customPow, customPlus, level), kCurveDecimals);
}

double UpgradeBase::GetLvUpPrice(int level, int count) const {
    if (level == kCurrentLevel) level = currentLevel();
    // Starting the timer is free for this type; a price applies just while it runs.
    if (type == Type::ProgressPaid && !IsProgress()) return 0;
    double price = 0;
    for (int step = 0; step < count; ++step) {
        const double term = Curve(priceType, priceSeed, pricePow, 0, static_cast<double>(level) + step);
        // Each level is cut before it is added, so several levels at once cost the same as one by
        // one. Outside gold, terms of 10.6 and 12.7 add up to 22, not 23.
        price += jewelType == Jewel::Type::Gold ? CurrencyConverter::ToExtensionCurrency(term, kGoldDigitGroup)
                                                : std::floor(term);
    }
    return price;
}

double UpgradeBase::GetNextValue(int levelCount) const {
    // The cap goes on the level, not on the value, and a negative `maxLevel` skips it.
    const double level = currentLevel() + levelCount;
    return GetValue(maxLevel >= 0 ? std::min(level, maxLevel) : level);
}

double UpgradeBase::GetNextValueBonus(int levelCount) const {
    // Measured without the cap of `GetNextValue`, so it can reach past `maxLevel`.
    return GetValue(currentLevel() + levelCount) - GetValue();
}

float UpgradeBase::GetNextValueBonusPercent(int levelCount) const {
    return WholePercent(GetNextValueBonus(levelCount));
}

double UpgradeBase::GetNextCustomValueBonus(int levelCount) const {
    return GetCustomValue(currentLevel() + levelCount) - GetCustomValue();
}

float UpgradeBase::GetNextCustomValueBonusPercent(int levelCount) const {
    return WholePercent(GetNextCustomValueBonus(levelCount));
}

std::string UpgradeBase::GetProgressTime() const {
    const auto done = static_cast<float>(currentDoubleLevel() - currentLevel());
    // The level's fraction is the share already done: at 4.25 with 200 seconds per level, 0.75 ×
    // 200 = 150 seconds are left, shown as 02:30. Rounding up keeps the last part of a second
    // visible as 1.
    const int left = IsProgress() ? CeilToInt((1 - done) * static_cast<float>(GetCustomValue())) : 0;
    const int hours = left / 3600 % 24;
    const int minutes = left / 60 % 60;
    const int seconds = left % 60;
    return hours == 0 ? FormatText("{0:D2}:{1:D2}", minutes, seconds)
                      : FormatText("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
}

std::string UpgradeBase::GetDescription(int level) const {
    return GetDescription(GetValue(level), GetCustomValue(level));
}

std::string UpgradeBase::GetDescription(double value, double customValue) const {
    return ReplaceValueText(description, value, customValue);
}

std::string UpgradeBase::GetSubDescription(int level) const {
    return GetSubDescription(GetValue(level), GetCustomValue(level));
}

std::string UpgradeBase::GetSubDescription(double value, double customValue) const {
    return ReplaceValueText(subDescription, value, customValue);
}

std::string UpgradeBase::ReplaceValueText(std::string text, double value, double customValue) {
    // The closing bracket is part of each marker, so "[v]" does not match inside "[v%]".
    FillMarker(text, "[v]", FormatNumber(value));
    FillMarker(text, "[c]", FormatNumber(customValue));
    FillMarker(text, "[v%]", PercentText(value));
    FillMarker(text, "[c%]", PercentText(customValue));
    return text;
}

void UpgradeBase::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
    visit("type", type);
    visit("jewelType", jewelType);
    visit("jewelCode", jewelCode);
    visit("code", code);
    visit("name", name);
    visit("description", description);
    visit("subDescription", subDescription);
    visit("customType", customType);
    visit("valueType", valueType);
    visit("priceType", priceType);
    visit("customLevel", customLevel);
    visit("customSeed", customSeed);
    visit("customPow", customPow);
    visit("customPlus", customPlus);
    visit("valueSeed", valueSeed);
    visit("valuePow", valuePow);
    visit("valuePlus", valuePlus);
    visit("priceSeed", priceSeed);
    visit("pricePow", pricePow);
    visit("maxLevel", maxLevel);
}

std::string UpgradeBase::GenerateKey() const {
    // The name, the descriptions and `individualLevel` are left out, so a translated name or a
    // copy at another level keeps the row's key.
    return RecordKey::Of(id, type, jewelType, jewelCode, code, customType, valueType, priceType, customLevel,
                         customSeed, customPow, customPlus, valueSeed, valuePow, valuePlus, priceSeed, pricePow,
                         maxLevel);
}
