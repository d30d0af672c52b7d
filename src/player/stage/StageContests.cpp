/*
 * Fills in the stages of the contests, from backdrop and time limit to enemies and prizes. The two
 * duels share MakeDuel and leave the enemy to the rank they carry. The sky tower draws from two
 * sources: its enemies come from a SkyDice seeded by the rank, so that they can be repeated, and
 * its rewards from the shared random source. The creatures themselves are made later, from the
 * codes, grades and levels stored here.
 */
#include <algorithm>
#include <array>

#include "engine/base/Random.h"
#include "model/Equip.h"
#include "model/Material.h"
#include "player/records/Rank.h"
#include "player/stage/SkyDice.h"
#include "player/stage/Stage.h"

// The fights that are scored against other players: world bosses, the arena, the kingdom and the sky tower.

namespace {

constexpr float kWorldBossSeconds = 180;

constexpr std::array kOpenAirArenas{BgName::KdSnow, BgName::KdPlains, BgName::KdGrass, BgName::KdDesert};
constexpr std::array kArenaPrizes{Jewel::Type::HeroBook, Jewel::Type::WpnStone, Jewel::Type::ArmStone,
                                  Jewel::Type::AccStone};

constexpr float kSkySeconds = 90;
/// On the expedition's scale, as are the next two.
constexpr int kLevelsPerFloor = 30;
/// Here the tower's heroes wear the best that there is.
constexpr float kBestGearLevel = 4000;
// Added to the level of what the tower yields: floor 10 gives materials and items of level 10 * 30
// + 500 = 800.
constexpr int kSkyRewardBonusLevels = 500;
constexpr int kSkyServantKinds = 2;
constexpr int kSkyServantGroups = 3;
constexpr float kSkyDensity = 3;
constexpr int kSkyHeroes = 3;
constexpr int kLeastSkyMaterials = 3;
constexpr int kMostSkyMaterials = 7;
constexpr float kSkyItemChance = 0.55f;

std::shared_ptr<Stage> MakeDuel(Stage::StageType type, std::shared_ptr<Rank> playerRank,
                                std::shared_ptr<Rank> enemyRank, int limitTime) {
    auto stage = std::make_shared<Stage>();
    stage->stageType = type;
    stage->playerRank = std::move(playerRank);
    stage->pvpEnemyRank = std::move(enemyRank);
    stage->limitTime = static_cast<float>(limitTime);
    return stage;
}

void AddSkyEnemies(Stage& stage, const Rank& rank) {
    // The order of the draws is part of the tower's shape. One draw more, one less or two swapped
    // would change the enemies of the floors already in play.
    SkyDice dice(rank.num, rank.floor);
    // The first draw is for the servants' boosts, of which the tower has only one set.
    dice.Skip(1);
    stage.servantPassiveType = Stage::PassiveType::Defence;
    const auto pool = CreatureBase::FindMonsterBases(rank.floor * kLevelsPerFloor, Stage::kMonsterPoolSize);
    // The kinds are drawn with repetition, so both can be the same monster. The pool must not be
    // empty, because Index divides by its size.
    for (int kind = 0; kind < kSkyServantKinds; ++kind)
        stage.servantCodes.push_back(pool[dice.Index(pool.size())]->code);
    stage.servantGroupCount = kSkyServantGroups;
    stage.density = kSkyDensity;

    std::vector<std::string> classes = EnumNames<Creature::HeroCode>();
    for (int hero = 0; hero < kSkyHeroes; ++hero) {
        stage.bossCodes.push_back(classes[dice.Index(classes.size())]);
        // Taking the drawn class out of the list keeps the three heroes different, and the next
        // draw is made over one class fewer.
        std::erase(classes, stage.bossCodes.back());
    }
    // The grade is copied as it stands, so it has to be settled before this function is called.
    stage.servantGrade = stage.bossGrade = stage.grade;
}

std::vector<std::shared_ptr<Treasure>> SkyRewards(int floor, int stoneCount) {
    const std::string log = "Sky_" + std::to_string(floor);
    const int level = floor * kLevelsPerFloor + kSkyRewardBonusLevels;
    std::vector<std::shared_ptr<Treasure>> rewards;
    // The limit is drawn anew each time, which makes many materials rare.
    while (std::ssize(rewards) < Random::Range(kLeastSkyMaterials, kMostSkyMaterials + 1)) {
        // If the counts from 3 to 7 are equally likely, a fourth material comes with a chance of 4
        // in 5, a fifth after it with 3 in 5, and so on. All seven then turn up in about 4 percent
        // of the cases.
        rewards.push_back(std::make_shared<Material>(0, level, log));
    }
    if (stoneCount > 0) rewards.push_back(std::make_shared<Jewel>(Jewel::Type::SkyStone, stoneCount, log));
    if (Random::Value() < kSkyItemChance) {
        rewards.push_back(std::make_shared<EquipDice>(EquipDice::Type::Random, 0, 1.f, level, log));
    }
    return rewards;
}

}  // namespace

std::shared_ptr<Stage> Stage::CreateWorldBossStage(int fellowshipLevel, int grade, int bossGrade,
                                                   const std::string& code) {
    auto stage = std::make_shared<Stage>();
    stage->stageType = StageType::WorldBoss;
    stage->bgName = BgName::HellGate;
    stage->limitTime = kWorldBossSeconds;
    // The division drops the remainder: 403 becomes level 100, which is shown as 400.
    stage->level = fellowshipLevel / DisplayLvMultiple;
    stage->grade = grade;
    stage->servantGrade = 1;
    stage->servantGroupCount = 1;
    stage->bossCodes = {code};
    // MakeWorldBoss turns this grade into extra levels, so a negative one would put the boss below
    // its stage.
    stage->bossGrade = std::max(bossGrade, 0);
    return stage;
}

std::shared_ptr<Stage> Stage::CreatePvpStage(std::shared_ptr<Rank> playerRank, std::shared_ptr<Rank> pvpEnemyRank,
                                             int diaCount, int stoneCount, int limitTime) {
    // `playerRank` is copied rather than moved, since its type and battle number are still read
    // below.
    auto stage = MakeDuel(StageType::PvP, playerRank, std::move(pvpEnemyRank), limitTime);
    const bool isOpenAir = playerRank->type == RankInfo::Type::Wendrel;
    stage->bgName = isOpenAir ? kOpenAirArenas[Random::Index(kOpenAirArenas.size())] : BgName::Colosseum;
    const std::string log = "Pvp_" + std::to_string(playerRank->battle);
    if (diaCount > 0) stage->rewardTreasures.push_back(std::make_shared<Jewel>(Jewel::Type::Diamond, diaCount, log));
    if (stoneCount > 0) {
        // The whole stone prize is of one kind, drawn from the four.
        const Jewel::Type prize = kArenaPrizes[Random::Index(kArenaPrizes.size())];
        stage->rewardTreasures.push_back(std::make_shared<Jewel>(prize, stoneCount, log));
    }
    return stage;
}

std::shared_ptr<Stage> Stage::CreateKingdomPvpStage(std::shared_ptr<Rank> playerRank,
                                                    std::shared_ptr<Rank> pvpEnemyRank, BgName bgName, int limitTime) {
    // Both ranks can be moved here because nothing reads them afterwards. No treasures are added
    // in this mode.
    auto stage = MakeDuel(StageType::KingdomPvP, std::move(playerRank), std::move(pvpEnemyRank), limitTime);
    stage->bgName = bgName;
    return stage;
}

std::shared_ptr<Stage> Stage::CreateSkyStage(std::shared_ptr<Rank> playerRank, int stoneCount) {
    const int floor = playerRank->floor;
    auto stage = std::make_shared<Stage>();
    stage->stageType = StageType::Sky;
    stage->playerRank = playerRank;
    // MakeHeroBoss picks the heroes' skins by the same parity of the floor, so the two must change
    // together.
    stage->bgName = floor % 2 == 0 ? BgName::Engel : BgName::Devil;
    stage->limitTime = kSkySeconds;
    // Floor 10 is 300 on the expedition's scale and level 75 here. Floor 5 loses a remainder: 150
    // / 4 is 37, which shows as 148.
    stage->level = floor * kLevelsPerFloor / DisplayLvMultiple;
    // The cast keeps the division from being done in whole numbers, where each floor below the
    // best gear level would give 0. Floor 10 gives a rate of 0.075.
    stage->bossEquipLevel =
        Equip::LevelByRate(static_cast<float>(floor * kLevelsPerFloor) / kBestGearLevel, stage->grade);
    AddSkyEnemies(*stage, *playerRank);
    stage->rewardTreasures = SkyRewards(floor, stoneCount);
    return stage;
}
