/*
 * Identifies a material by a two-digit kind and a grade, joined into a full code such as "07_G4".
 * The kind or the grade may be left open at construction; `Dice` then settles the grade first and
 * the full code after it, since the code contains the grade. `GetFullCode` goes through `Dice`, so
 * asking for the code is enough to fix the outcome. Names, titles and colours read the current
 * fields and roll nothing.
 */
#include "model/Material.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/app/ResourceManager.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "engine/base/Random.h"
#include "model/BattleLink.h"
#include "model/CreatureBase.h"

namespace {

const RecordType<Material> kRecordType("Datas.Material");

constexpr std::array<std::string_view, Material::kKindCount> kNames{
    "동물가죽", "나무조각", "기생체", "기계부품", "꽃",   "광석",     "잠금장치", "못",
    "실타래",   "광물괴",   "물약",   "열매",     "석조", "마법조각", "주문서",
};
constexpr std::array kTitlesByGrade{"일반 {0}", "상급 {0}", "최상급 {0}"};

/// The chance of climbing from one grade to the next.
struct Rung {
    double perStage;
    double perFind;
};
// Each rung multiplies the stage: at stage 1000 without any find bonus, grade 4 has a chance of
// 0.5, and grade 5 then has 0.035.
constexpr Rung kLadder[] = {{0.0005, 0.5}, {0.000035, 0.15f}};

}  // namespace

Material::Material(std::string code, int grade, int stage, std::string log)
    : Treasure(1, std::move(log)), code(std::move(code)), grade(grade), stage(stage) {
    VerifyGrade();
}

Material::Material(int grade, int stage, std::string log) : Material("", grade, stage, std::move(log)) {
    type = Type::Random;
}

Material::Material(std::string_view fullCode, std::string log)
    : Material(GetCodeFromFullCode(fullCode), GetGradeFromFullCode(fullCode), 1, std::move(log)) {}

void Material::VerifyGrade() {
    // A grade of 0 must survive, as it marks a grade still to be rolled. Others are pulled into
    // range: 1 becomes 3 and 9 becomes 5.
    if (grade > 0) grade = std::clamp(grade, kMinGrade, kMaxGrade);
}

std::string Material::GetCodeFromNumber(int number) {
    return fmt::format("{:02}", number);
}

std::string Material::GetFullCode(std::string_view code, int grade) {
    return fmt::format("{}_G{}", code, grade);
}

std::string Material::GetCodeFromFullCode(std::string_view fullCode) {
    // Without an underscore `find` gives `npos`, and the whole text is the code.
    return std::string(fullCode.substr(0, fullCode.find('_')));
}

int Material::GetGradeFromFullCode(std::string_view fullCode) {
    const char last = fullCode.empty() ? '0' : fullCode.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

std::string Material::GetCodeFromCreatureCode(std::string_view creatureCode) {
    // A code without a number counts as 0, which wraps to the last kind.
    return GetCodeFromNumber((CreatureBase::IntCodeFromCode(creatureCode) + kKindCount - 1) % kKindCount + 1);
}

std::string Material::GetName(std::string_view code) {
    const int number = CreatureBase::IntCodeFromCode(code);
    // The range check protects the table index, and the comparison turns away other spellings,
    // such as "7" for "07".
    const bool isKnown = number >= 1 && number <= kKindCount && code == GetCodeFromNumber(number);
    return isKnown ? Localization::Format(kNames[number - 1]) : "";
}

int Material::DiceRandomGrade(int stage, double magicChance, int limitStage, float mfPowSeed) {
    if (magicChance < 0) magicChance = BattleLink::Get().GetBattleMaterialFind();
    const double level = std::min(stage, limitStage);
    // The power damps the find bonus as it grows: with the default seed, 1 counts as 0.97 and 10
    // as about 7.4.
    const double find = magicChance * std::pow(double{mfPowSeed}, magicChance);
    int grade = kMinGrade;
    for (const Rung& rung : kLadder) {
        // Every rung takes its own draw, and the first failure ends the climb, so grade 5 is
        // reached only through grade 4.
        if (level * rung.perStage * (find * rung.perFind + 1) < Random::Value()) break;
        ++grade;
    }
    return grade;
}

void Material::Dice(double chance) {
    if (grade < kMinGrade) grade = DiceRandomGrade(stage, chance);
    // A full code, once made, is final; later calls change nothing, whatever their chance.
    if (!fullCode.empty()) return;
    fullCode = GetFullCode(type == Type::Random ? GetCodeFromNumber(Random::Range(1, kKindCount + 1)) : code, grade);
}

const std::string& Material::GetFullCode(double chance) {
    Dice(chance);
    return fullCode;
}

std::string Material::GetName() const {
    return type == Type::Random ? Localization::Format("무작위 재료") : GetName(code);
}

Color Material::GetColor() const {
    return ResourceManager::gradeColors(grade);
}

std::string Material::GetTitle() const {
    // Guards the index below: grade 4 reads title 1, while an unrolled grade of 0 would fall
    // outside the array.
    if (grade < kMinGrade || grade > kMaxGrade) return "";
    const std::string title = Localization::Format(kTitlesByGrade[grade - kMinGrade], GetName());
    return count > 1 ? Localization::Format("{0} {1}개", title, count) : title;
}

Sprite Material::GetIconSprite() {
    // A fixed kind is looked up by full code, so asking for its icon rolls a grade that is still
    // open. A random kind returns first and stays unrolled.
    return type == Type::Random ? Sprite() : ResourceManager::GetMaterialSprite(GetFullCode());
}

bool Material::IsAddableWith(const Treasure& other) const {
    const auto* material = dynamic_cast<const Material*>(&other);
    if (!material || material->code != code || material->grade != grade) return false;
    // Only the full code tells what a random material has turned out to be.
    return type == Type::FixedCode || material->fullCode == fullCode;
}

void Material::Fields(FieldVisitor& visit) {
    Treasure::Fields(visit);
    visit("type", type);
    visit("code", code);
    visit("grade", grade);
    visit("stage", stage);
}
