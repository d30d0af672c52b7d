/*
 * Builds a stage for a requested side mode from small fixed levels and grades, and finds where a
 * stage type first occurs in the expedition. The ranked modes take their parties from two helpers,
 * one of which reads the current player, so the player must be set up first.
 */
#include "support/battle/SideStages.h"

#include "model/Creature.h"
#include "player/Player.h"
#include "player/records/Rank.h"

namespace {

constexpr int kLevel = 20;
constexpr int kGrade = 2;
constexpr int kDuelSeconds = 60;

std::shared_ptr<Rank> OwnRank() {
    auto rank = std::make_shared<Rank>();
    for (const auto& hero : Player::main().GetHeroes(Creature::Type::Battle)) {
        // Copies go into the rank, so the stage does not hold the player's own hero objects.
        rank->heroList.push_back(hero->SimpleCopy());
    }
    return rank;
}

std::shared_ptr<Rank> EnemyRank() {
    auto rank = std::make_shared<Rank>();
    rank->heroList = {std::make_shared<Creature>("Knight", Creature::Side::Right, Creature::Type::Enemy, 0, kGrade)};
    return rank;
}

}  // namespace

std::shared_ptr<Stage> MakeSideStage(Stage::StageType type) {
    using enum Stage::StageType;
    switch (type) {
        case WorldBoss: return Stage::CreateWorldBossStage(kLevel, kGrade, kGrade, "HellGateKeeper");
        case PetDungeon:
            // Takes the first pet class; at(0) throws if the creature tables hold none, so they
            // must be loaded.
            return Stage::CreatePetDungeonStage(kLevel, CreatureBase::GetCreatures(CreatureClassType::Pet).at(0)->code);
        case TreasureDungeon: return Stage::CreateTreasureDungeonStage(kLevel, kGrade, EquipDice::Type::Arm);
        case WeekDungeon: return Stage::CreateWeekDungeonStage(kGrade, Jewel::Type::HeroBook);
        case PvP: return Stage::CreatePvpStage(OwnRank(), EnemyRank(), 5, 5, kDuelSeconds);
        case Sky: return Stage::CreateSkyStage(OwnRank(), 5);
        case KingdomPvP: return Stage::CreateKingdomPvpStage(OwnRank(), EnemyRank(), BgName::KdSnow, kDuelSeconds);
        // A type without a case above fails loudly here instead of giving a null stage.
        default: throw std::invalid_argument(EnumName(type) + " is no side mode");
    }
}

int FirstLevelOf(Stage::StageType type) {
    // Counts up from level 1 and stops at the first match. The search has no upper bound of its
    // own, so the type must occur in the expedition.
    int level = 1;
    while (Player::main().GetStage(level)->stageType != type) ++level;
    return level;
}
