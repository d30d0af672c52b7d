/*
 * Rolls the contents of a grade box in two passes: first three grades, then a definition for each
 * grade, wrapped in a new Equip. The grades come first because the guarantees look at the whole
 * set and may raise one item after the rolls. The pity count is copied from the player, and
 * RollGrades moves on that copy alone.
 */
#include "screens/meta/GradeBoxRoll.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/framework/TextFormat.h"
#include "engine/base/Random.h"
#include "model/Equip.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

namespace {

constexpr int kTopGrade = EquipBase::kLegendGrade;
constexpr float kChancePerFailure = 0.05f;
constexpr float kSkinChance = 0.3f;

int RollGrade(const UpgradeBase& chances, int baseGrade, int& failCount) {
    if (chances.GetValue() < Random::Value()) return baseGrade;
    int grade = baseGrade + 1;
    while (grade < kTopGrade) {
        // Each recorded failure adds 0.05 to the row's custom value: a count of 4 adds 0.2 to the
        // chance of a further step.
        const float threshold =
            static_cast<float>(failCount) * kChancePerFailure + static_cast<float>(chances.GetCustomValue());
        if (Random::Value() > threshold) break;
        ++grade;
        // The next step, and the items rolled after this one, start again without the bonus.
        failCount = 0;
        if (grade == kTopGrade) GameManager::DebugLog(FormatText("GradeBox Grade:{0} randSeed:{1}", grade, threshold));
    }
    return grade;
}

/// Null when the draw gives no skin, or one that the player has.
std::shared_ptr<EquipBase> DrawLimitedSkin() {
    if (Random::Value() >= kSkinChance) return nullptr;
    Rows<EquipBase> skins = EquipBase::Find(EquipBase::Type::Skin, kTopGrade);
    std::erase_if(skins, [](const auto& skin) { return !skin->isLimited; });
    const int index = Random::Index(skins.size());
    // A skin that the player owns counts as no skin, and DrawDefinition then falls back to gear of
    // the same grade.
    return skins.empty() || Player::main().IsPossessEquip(*skins[index]) ? nullptr : skins[index];
}

std::shared_ptr<EquipBase> DrawDefinition(int grade, bool allowsSkin) {
    if (allowsSkin && grade == kTopGrade) {
        if (auto skin = DrawLimitedSkin()) return skin;
    }
    std::vector types{EquipBase::Type::Wpn, EquipBase::Type::Arm, EquipBase::Type::Acc};
    auto gear = EquipBase::GetRandomEquipBase(grade, types);
    if (!gear) throw std::out_of_range(FormatText("There is no gear of grade {0}", grade));
    return gear;
}

}  // namespace

GradeBoxRoll::GradeBoxRoll(bool needTopGrade, int baseGrade)
    : failCount(Player::main().gradeBoxFailCounts.at(baseGrade)) {
    const Grades grades = RollGrades(needTopGrade, baseGrade, failCount);
    for (size_t index = 0; index < kItemCount; ++index) {
        const auto definition = DrawDefinition(grades[index], !needTopGrade);
        equips[index] = std::make_shared<Equip>(*definition, 0, 0, Equip::kRoll, FormatText("GradeBox{0}", baseGrade));
    }
}

GradeBoxRoll::Grades GradeBoxRoll::RollGrades(bool needTopGrade, int baseGrade, int& failCount) {
    const auto chances = UpgradeBase::Require(FormatText("StoreGrade{0}Box", baseGrade));
    Grades grades;
    for (int& grade : grades) grade = RollGrade(*chances, baseGrade, failCount);

    const int best = std::ranges::max(grades);
    // An item two grades up has already reset the count in RollGrade and also meets needTopGrade,
    // so nothing is forced.
    if (best > baseGrade + 1) return grades;
    // Three items of the base grade are not dealt: one at random goes up by one.
    if (best == baseGrade) ++grades[Random::Index(kItemCount)];
    if (needTopGrade) grades[Random::Index(kItemCount)] = baseGrade + 2;
    // Forcing the good item clears the count as a lucky roll does; otherwise this box is one more
    // failure.
    failCount = needTopGrade ? 0 : failCount + 1;
    return grades;
}

int GradeBoxRoll::TopGrade() const {
    int top = 0;
    for (const auto& equip : equips) {
        const EquipBase& definition = *equip->equipBase();
        if (definition.type != EquipBase::Type::Skin) top = std::max(top, definition.grade);
    }
    return top;
}
