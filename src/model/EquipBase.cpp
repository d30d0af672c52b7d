/*
 * Installs the equipment definitions and answers questions about them: which row suits a hero or
 * an empty slot, what promotion leads to, what levels cost and how an item reads. Each row is
 * stored under a code made from its own fields, and the searches go through that one table.
 * Upgrade rows are found by a composed name on first use and then kept in the definition.
 * Descriptions come from building a perfect Equip and reading its lines.
 */
#include "model/EquipBase.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "model/CreatureBase.h"
#include "model/Equip.h"
#include "model/Markup.h"
#include "model/RowQueries.h"
#include "model/UpgradeBase.h"
#include "player/Calendar.h"
#include "player/Player.h"

namespace {

const RecordType<EquipBase> kRecordType("Datas.EquipBase");

/// How much of a weapon's weight above 1 slows it.
constexpr float kWeightDrag = 0.8f;

}  // namespace

// The name is localized in place before the row is stored. Nothing is cleared here: a row with a
// code already present replaces the earlier one, and other rows stay until ClearTables.
void EquipBase::SetBases(const Rows<EquipBase>& bases) {
    for (const auto& row : bases) {
        row->name = Localization::Format(row->name);
        DefinitionTables::equipBases[row->GetCode()] = row;
    }
}

std::shared_ptr<EquipBase> EquipBase::GetBase(const std::string& code) {
    return FindRow(DefinitionTables::equipBases, code);
}

std::shared_ptr<EquipBase> EquipBase::GetPetBase(std::string_view petCode) {
    return FirstRowWhere(DefinitionTables::equipBases,
                         [&](const EquipBase& row) { return row.type == Type::Pet && row.line == petCode; });
}

Rows<EquipBase> EquipBase::Find(Type type, const std::string& heroCode, int grade, std::string_view line) {
    const auto hero = CreatureBase::GetBase(heroCode);
    // An unknown hero code gives an empty list.
    if (!hero) return {};
    return RowsWhere(DefinitionTables::equipBases, [&](const EquipBase& row) {
        return row.type == type && row.grade == grade && hero->CanEquip(row.group) &&
               (line.empty() || row.line == line);
    });
}

Rows<EquipBase> EquipBase::Find(Type type, int grade) {
    return RowsWhere(DefinitionTables::equipBases,
                     [&](const EquipBase& row) { return row.type == type && row.grade == grade; });
}

// The creature's group order decides: a row of its first group wins even when a row of a later
// group stands earlier in the table. Skins and pets are sought at grade 6, everything else at
// grade 2.
std::shared_ptr<EquipBase> EquipBase::FindDefaultBase(Type type, const CreatureBase& creatureBase) {
    const int grade = type == Type::Skin || type == Type::Pet ? kLegendGrade : MinGrade;
    for (const Group group : creatureBase.equipGroupList) {
        const auto fits = [&](const EquipBase& row) {
            return row.type == type && row.grade == grade && row.group == group;
        };
        if (auto row = FirstRowWhere(DefinitionTables::equipBases, fits)) return row;
    }
    return nullptr;
}

// Prefers the next grade of the same group and line, then settles for any line of that group. A
// row with no next grade gives null.
std::shared_ptr<EquipBase> EquipBase::GetUpgradeEquipBase() const {
    const auto isNext = [&](const EquipBase& row) { return row.grade == grade + 1 && row.group == group; };
    const auto sameLine = FirstRowWhere(DefinitionTables::equipBases,
                                        [&](const EquipBase& row) { return isNext(row) && row.line == line; });
    return sameLine ? sameLine : FirstRowWhere(DefinitionTables::equipBases, isNext);
}

// Gear has one row per grade, such as EquipLevelUp5, while skins and pets have one per type, such
// as EquipPetLevelUp.
std::shared_ptr<UpgradeBase> EquipBase::FindUpgradeRow(std::string_view action) const {
    return UpgradeBase::Require(IsGear() ? fmt::format("Equip{}{}", action, grade)
                                         : fmt::format("Equip{}{}", EnumName(type), action));
}

// The row found first is kept for the life of this definition; a new install brings new
// definitions, which look it up again.
const std::shared_ptr<UpgradeBase>& EquipBase::levelUpUpgradeBase() const {
    if (!levelUpRow) levelUpRow = FindUpgradeRow("LevelUp");
    return levelUpRow;
}

const std::shared_ptr<UpgradeBase>& EquipBase::buyUpgradeBase() const {
    if (!buyRow) buyRow = FindUpgradeRow("Buy");
    return buyRow;
}

// A grade 6 Knight skin with line X becomes Skin_Knight_X_G6. Owned items refer to their
// definition by this text, so a change of format would cut saved items off from their rows.
std::string EquipBase::GetCode() const {
    return fmt::format("{0}_{1}_{2}_G{3}", EnumName(type), EnumName(group), line, grade);
}

// An index out of range reads like an unfilled line.
std::string EquipBase::GetOptionKey(int index) const {
    return index >= 0 && index < kOptionLines ? GetKeys()[index] : "";
}

double EquipBase::GetOptionValue(int index, std::string_view, double defaultValue) const {
    const double own = index >= 0 && index < kOptionLines ? std::array{v1, v2, v3, v4, v5}[index] : 0;
    return own != 0 ? own : defaultValue;
}

int EquipBase::OptionCount() const {
    return kOptionLines - static_cast<int>(std::ranges::count(GetKeys(), ""));
}

bool EquipBase::ContainsOption(std::string_view option) const {
    return std::ranges::count(GetKeys(), option) > 0;
}

// A pet not yet owned costs its acquisition plus every level from 0. One owned at level 3 of 10
// costs only the 7 levels left. Ownership is matched by the full code, grade included.
double EquipBase::GetNeedPetPiece() const {
    const auto& bag = Player::main().equips;
    const auto owned = std::ranges::find(bag, GetCode(), &Equip::code);
    const int level = owned == bag.end() ? 0 : (*owned)->level;
    const double acquisition = owned == bag.end() ? UpgradeBase::Require("EquipPetGet")->GetLvUpPrice() : 0;
    const auto& levels = *levelUpUpgradeBase();
    return acquisition + levels.GetLvUpPrice(level, ToInt(levels.maxLevel) - level);
}

bool EquipBase::IsFullPetPiece() const {
    // Pieces are counted per pet code, which for a pet is its `line`.
    return GetNeedPetPiece() <= Player::main().GetPetPiece(line);
}

bool EquipBase::IsSale() const {
    // Only the dates are compared, so the item stays on offer through the whole last day by the
    // player's local time.
    return DateOf(saleTime) >= DateOf(Player::main().LocalNow());
}

// A factor for attack speed: weight 1 leaves it unchanged, weight 2 gives 1 / 1.8, about 0.56, and
// a weight below 1 speeds it up.
float EquipBase::GetWeaponSpeed() const {
    return 1 / ((weight - 1) * kWeightDrag + 1);
}

std::string EquipBase::GetGradeTitle(int grade) {
    // Index 0 belongs to grade 2, so the list must keep one title for each grade from MinGrade to
    // MaxGrade.
    constexpr std::array kTitles{"일반", "고급", "희귀", "영웅", "전설", "신화"};
    return grade >= MinGrade && grade <= MaxGrade ? Localization::Format(kTitles[grade - MinGrade]) : "";
}

std::string EquipBase::GetTypeName(Type type) {
    switch (type) {
        case Type::Skin: return Localization::Format("스킨");
        case Type::Wpn: return Localization::Format("무기");
        case Type::Arm: return Localization::Format("방어구");
        case Type::Acc: return Localization::Format("장신구");
        case Type::Pet: return Localization::Format("펫");
    }
    return "";
}

std::string EquipBase::ColorName() const {
    return ColorExtension::ConvertColorText(name, ResourceManager::gradeColors(grade));
}

std::string EquipBase::GetDescription() const {
    // With 0 sockets every line is an option, so the line index matches the definition's option
    // index in the loop below.
    Equip best(*this, ToInt(levelUpUpgradeBase()->maxLevel), std::numeric_limits<int>::max(), 0, "");
    best.PerfectOptions();

    std::string text;
    for (int index = 0; index < best.GetBaseAbilityCount(); ++index) {
        text += EffectHeading(index, passive);
        // The definition's key is tested, not the rolled one: the sample item has already drawn
        // some option for a random line, and showing that would promise a fixed one.
        if (GetOptionKey(index) == Ability::kRandomKey) {
            text += Localization::Format("무작위 속성") + RandomMark();
        } else {
            text += Ability::GetDisplayText(best.abilityKeys[index], best.calculatedAbilityValues[index], false,
                                            type == Type::Skin);
        }
        text += '\n';
    }
    return text + Footnote(Localization::Format("표시된 수치는 최상급, 최대 강화 기준입니다"));
}

// The cached upgrade rows are not visited, since they are looked up again on demand.
void EquipBase::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("name", name);
    visit("type", type);
    visit("group", group);
    visit("line", line);
    visit("range", range);
    visit("weight", weight);
    visit("grade", grade);
    visit("material", material);
    visit("op1", op1);
    visit("op2", op2);
    visit("op3", op3);
    visit("op4", op4);
    visit("op5", op5);
    visit("v1", v1);
    visit("v2", v2);
    visit("v3", v3);
    visit("v4", v4);
    visit("v5", v5);
    visit("passive", passive);
    visit("socket", socket);
    visit("isLimited", isLimited);
    visit("saleTime", saleTime);
}

// The name is not part of the key, so localizing it in SetBases doesn't alter the key.
std::string EquipBase::GenerateKey() const {
    return RecordKey::Of(type, group, line, range, weight, grade, material, op1, op2, op3, op4, op5, v1, v2, v3, v4, v5,
                         socket);
}
