/*
 * Installs the rune table, answers queries on it and decides which rune drops. `SetBases` must run
 * first, as it orders the rows by level, prices them and fills the table that the lookups read. A
 * drop takes two steps: one draw decides whether there is a rune at all, and a weighted draw then
 * picks among the rows allowed by stage and level. Each rune has a separate ability for weapon,
 * armour and accessory, and the texts are built from those.
 */
#include "model/RuneBase.h"

#include <algorithm>
#include <limits>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "model/Markup.h"
#include "model/RowQueries.h"

namespace {

const RecordType<RuneBase> kRecordType("Datas.RuneBase");

constexpr float kLowestValueShare = 0.7f;

/// The drop chance rises with every block of stages, and the stage that ends a block triples it.
constexpr int kStagesPerBlock = 50;
constexpr float kFirstDropChance = 0.05f;
constexpr float kDropChancePerBlock = 0.001f;
constexpr float kHighestDropChance = 0.1f;
constexpr float kBlockEndFactor = 3;

float DropChanceAt(int stage) {
    // Whole blocks count, hence the integer division. Stage 120 has 2 blocks and a chance of
    // 0.052; stage 100 has the same 2 blocks but ends one, which makes 0.156. The cap applies
    // before the tripling, so a block's last stage can exceed it.
    const auto blocks = static_cast<float>(stage / kStagesPerBlock);
    const float chance = std::min(blocks * kDropChancePerBlock + kFirstDropChance, kHighestDropChance);
    return stage % kStagesPerBlock == 0 ? chance * kBlockEndFactor : chance;
}

template <class Value>
Value ForType(EquipBase::Type type, const Value& weapon, const Value& armour, const Value& accessory) {
    switch (type) {
        case EquipBase::Type::Wpn: return weapon;
        case EquipBase::Type::Arm: return armour;
        case EquipBase::Type::Acc: return accessory;
        // Other types, such as skins, get an empty key or a value of 0.
        default: return {};
    }
}

}  // namespace

void RuneBase::SetBases(Rows<RuneBase> bases) {
    // Prices build on the levels below, so the order matters. The list is a copy and the caller's
    // order stays, but the rows themselves are shared and do change.
    std::ranges::stable_sort(bases, {}, &RuneBase::level);
    // Clearing first drops runes that the new list no longer has.
    DefinitionTables::runeBases.clear();
    int64_t price = 1;
    for (const auto& row : bases) {
        row->name = Localization::Format(row->name);
        row->Price = price;
        DefinitionTables::runeBases[row->code] = row;
        // A rune costs as much as all the lower ones needed to make it: upgrade counts of 3 and 3
        // give prices 1, 3 and 9. Limiting the price before multiplying keeps it within 64 bits.
        // The count must be positive, as it is also the divisor.
        price = std::min(price, std::numeric_limits<int64_t>::max() / row->GetUpgradeCount()) * row->GetUpgradeCount();
    }
}

std::shared_ptr<RuneBase> RuneBase::GetBase(const std::string& code) {
    return FindRow(DefinitionTables::runeBases, code);
}

std::shared_ptr<RuneBase> RuneBase::GetBase(int level) {
    // Unlike the lookup by code, a missing level gives null without logging.
    return FirstRowWhere(DefinitionTables::runeBases, [&](const RuneBase& row) { return row.level == level; });
}

Rows<RuneBase> RuneBase::GetAllBases() {
    return RowsWhere(DefinitionTables::runeBases, [](const RuneBase&) { return true; });
}

Rows<RuneBase> RuneBase::GetAvailableRuneBase(int stage, int minLevel, int maxLevel) {
    return RowsWhere(DefinitionTables::runeBases, [&](const RuneBase& row) {
        // The start is inclusive and the end exclusive: appear 100 and disappear 300 cover stages
        // 100 to 299. A disappear of 0 sets no end, and a stage of 0 ignores the window
        // altogether.
        const bool dropsHere = row.appear <= stage && (row.disappear == 0 || stage < row.disappear);
        return row.level >= minLevel && row.level <= maxLevel && (stage == 0 || dropsHere);
    });
}

std::shared_ptr<RuneBase> RuneBase::GetRandomRuneBase(int stage, double bonusDice, float firstChance, int minLevel,
                                                      int maxLevel) {
    // A negative chance asks for the stage's own; a chance of 1 or more guarantees passing this
    // step.
    if (firstChance < 0) firstChance = DropChanceAt(stage);
    // The draw can be exactly 1, which must not spoil a certain reward.
    const bool isUnlucky = Random::Value() >= firstChance;
    if (isUnlucky && firstChance < 1) return nullptr;

    const auto candidates = GetAvailableRuneBase(stage, minLevel, maxLevel);
    const auto weightOf = [&](const RuneBase& row) {
        // Only the top grade gains from the bonus: a weight of 10 with a bonus of 0.5 counts as
        // 15. A negative bonus counts as 0.
        return row.grade >= MaxGrade ? (std::max(bonusDice, 0.0) + 1) * row.dice : row.dice;
    };
    double total = 0;
    for (const auto& row : candidates) total += weightOf(*row);
    // Narrowing the total may round it up, past the last candidate.
    const double drawn = std::min<double>(Random::Range(0.f, static_cast<float>(total)), total);

    double reached = 0;
    for (const auto& row : candidates) {
        // With weights 10, 30 and 60, a draw of 35 passes the first sum, 10, and stops at the
        // second, 40.
        reached += weightOf(*row);
        if (reached >= drawn) return row;
    }
    // Reached when there are no candidates; the level 1 rune is then given regardless of the
    // limits.
    return GetBase(1);
}

std::string RuneBase::GetAbilityKey(EquipBase::Type type) const {
    return ForType(type, wpnOp, armOp, accOp);
}

float RuneBase::GetAbilityMaxValue(EquipBase::Type type) const {
    return ForType(type, wpnV, armV, accV);
}

float RuneBase::GetAbilityMinValue(EquipBase::Type type) const {
    // A highest value of 100 gives a lowest of 70.
    return GetAbilityMaxValue(type) * kLowestValueShare;
}

std::string RuneBase::GetGradeTitle(int grade) {
    // The lowest grade and anything out of range are titled as random.
    return grade > MinGrade && grade <= MaxGrade ? EquipBase::GetGradeTitle(grade) : Localization::Format("무작위");
}

Color RuneBase::GetGradeColor(int grade) {
    return ResourceManager::gradeColors(grade);
}

std::string RuneBase::GetColorName() const {
    return ColorExtension::ConvertColorText(name, GetColor());
}

std::string RuneBase::GetTitle() const {
    return name + " " + Localization::Format("룬");
}

std::string RuneBase::GetColorTitle() const {
    return ColorExtension::ConvertColorText(GetTitle(), GetColor());
}

std::string RuneBase::GetAbilityDiceDescription(EquipBase::Type type) const {
    const std::string key = GetAbilityKey(type);
    return Ability::GetDisplayText(key, GetAbilityMinValue(type)) + "~" +
           Ability::GetDisplayValue(key, GetAbilityMaxValue(type));
}

std::string RuneBase::GetDescription() const {
    std::string text;
    for (const auto type : {EquipBase::Type::Wpn, EquipBase::Type::Arm, EquipBase::Type::Acc}) {
        text += Heading(EquipBase::GetTypeName(type));
        // Shows the highest value, which is why the footnote below calls the numbers maximums.
        text += Ability::GetDisplayText(GetAbilityKey(type), GetAbilityMaxValue(type)) + "\n";
    }
    return text + "\n" + Footnote(Localization::Format("표시된 수치는 최대치입니다")) + "\n" +
           Footnote(Localization::Format("{0}스테이지 이상에서 획득가능", appear));
}

void RuneBase::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("code", code);
    visit("name", name);
    visit("grade", grade);
    visit("level", level);
    visit("appear", appear);
    visit("disappear", disappear);
    visit("wpnOp", wpnOp);
    visit("armOp", armOp);
    visit("accOp", accOp);
    visit("wpnV", wpnV);
    visit("armV", armV);
    visit("accV", accV);
    visit("dice", dice);
}

std::string RuneBase::GenerateKey() const {
    // The name stays out of the key: `SetBases` overwrites it with localized text, which would
    // change the key on installation.
    return RecordKey::Of(code, grade, level, appear, wpnOp, armOp, accOp, wpnV, armV, accV, dice);
}
