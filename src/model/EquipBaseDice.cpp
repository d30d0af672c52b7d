// The random grade and definition of a drop.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "model/Creature.h"
#include "model/EquipBase.h"
#include "model/RowQueries.h"
#include "player/Player.h"

namespace {

// A servant climbs each rung at a fifth of the usual chance. The opening roll against firstChance
// is not scaled by it.
constexpr float kServantShare = 0.2f;
constexpr int kLowestPetGrade = 4;
/// How often a drop is for a class of the battle party rather than for any class.
constexpr double kPartyDropChance = 0.7;

/// The chance of climbing from one grade to the next.
struct Rung {
    // Added to the base chance for each stage, counted up to the caller's stage limit.
    double perStage;
    double base;
    // How strongly the find value raises this rung. At 1 a find of 0.5 multiplies the chance by
    // 1.5, at 0.03 by 1.015.
    double perFind;
};

bool IsItemGrade(int grade) {
    return grade >= EquipBase::MinGrade && grade <= EquipBase::MaxGrade;
}

// Falls through to a uniform draw over the listed classes when the party draw is not taken, or
// when it brings no hero with a definition.
std::string DrawHeroCode() {
    if (Random::Value() < kPartyDropChance) {
        const auto hero = PickRandom(Player::main().GetHeroes(Creature::Type::Battle));
        if (hero && hero->HasDefinition()) return hero->creatureCode;
    }
    const auto& classes = Enumerators<Creature::HeroCode>();
    return std::string(classes[Random::Index(classes.size())].name);
}

}  // namespace

// Returns 0 when the opening roll fails. Otherwise it starts at MinGrade and climbs until a rung
// fails, so four passed rungs end at MinGrade + 4.
int EquipBase::GetRandomGrade(int stage, double magicChance, double firstChance, bool isServant, int stageLimitSeed,
                              float mfPowSeed, float legendSeed, float legendMfSeed) {
    if (Random::Value() > firstChance) return 0;
    const double share = isServant ? kServantShare : 1;
    const double level = std::min(stage, stageLimitSeed);
    const double find = std::pow(double{mfPowSeed}, magicChance) * magicChance;
    const Rung ladder[] = {
        {0.001, 0.2, 1}, {0.0001, 0.15, 0.3f}, {0.00003, 0.025, 0.03f}, {legendSeed, 0.03, legendMfSeed}};

    int grade = MinGrade;
    for (const Rung& rung : ladder) {
        // At stage 100, with a limit no lower and no find, the first rung passes with 100 * 0.001
        // + 0.2 = 0.3, or 0.06 for a servant. One failed rung ends the climb, so later rungs are
        // reached only through the earlier ones.
        if (share * (level * rung.perStage + rung.base) * (find * rung.perFind + 1) < Random::Value()) break;
        ++grade;
    }
    return grade;
}

std::shared_ptr<EquipBase> EquipBase::GetRandomEquipBase(int grade, Type type, const std::string& heroCode,
                                                         Ability::PointType pointType, std::string_view line) {
    if (!IsItemGrade(grade)) return nullptr;
    const auto candidates = Find(type, heroCode, grade, line);
    auto preferred = candidates;
    std::erase_if(preferred, [&](const auto& row) {
        return !std::ranges::all_of(row->GetKeys(),
                                    [&](const auto& key) { return Ability::IsPointTypeOrNull(key, pointType); });
    });
    // The point type is a wish and not a filter: if no row has all its keys fitting, the draw goes
    // over all candidates.
    return PickRandom(preferred.empty() ? candidates : preferred);
}

std::shared_ptr<EquipBase> EquipBase::GetRandomEquipBase(int grade, Type type, std::string heroCode) {
    if (!IsItemGrade(grade)) return nullptr;
    if (heroCode.empty()) heroCode = DrawHeroCode();
    auto row = PickRandom(Find(type, heroCode, grade));
    if (!row) Log::Error(fmt::format("RandomEquipError grade:{} type:{} heroCode:{}", grade, EnumName(type), heroCode));
    return row;
}

// Erases from the caller's own vector. Skins stay only at the legend grade and pets from grade 4
// up to it; null comes back when no type is left.
std::shared_ptr<EquipBase> EquipBase::GetRandomEquipBase(int grade, std::vector<Type>& types) {
    if (grade != kLegendGrade) std::erase(types, Type::Skin);
    if (grade < kLowestPetGrade || grade > kLegendGrade) std::erase(types, Type::Pet);
    return types.empty() ? nullptr : GetRandomEquipBase(grade, types[Random::Index(types.size())]);
}
