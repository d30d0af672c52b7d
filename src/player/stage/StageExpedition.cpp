/*
 * Builds the stages of the expedition road: plain ones, mini boss ones and stage boss ones. Both
 * boss builders start from the normal stage of the same level, then overwrite what differs and
 * fill in boss and rewards. Rewards depend on two marks of the main player: nothing up to
 * `currentTopClearStage`, repeat rewards up to `topClearStage`, first-clear rewards above it.
 * Labelling comes last, since it writes to the rewards already in the stage.
 */
#include <algorithm>

#include "engine/base/Numbers.h"
#include "model/RowQueries.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

namespace {

using Rewards = std::vector<std::shared_ptr<Treasure>>;
using DiceType = EquipDice::Type;

constexpr int kStagesPerScenery = 10;
constexpr BgName kSceneries[] = {BgName::Field, BgName::Desert, BgName::Jungle, BgName::MisticForest,
                                 BgName::GhostForest};
/// Beyond it the road runs through the underworld.
constexpr int kLastSurfaceStage = 2500;
constexpr int kServantGroups = 5;
constexpr float kDensityPerStage = 0.1f;

constexpr int kStageBossInterval = 50;
constexpr int kStagesPerBossGrade = 300;
/// A stage boss is a preview: this many monsters down the list of those still to appear.
constexpr int kBossLookahead = 3;
/// As a rune's first chance: work it out from the stage.
constexpr float kChanceByStage = -1;

/// The first stage bosses give a socketed item and a sure rune.
struct StarterGift {
    int level;
    DiceType type;
    int grade;
};
constexpr StarterGift kStarterGifts[] = {
    {50, DiceType::MeleeWpn, 4}, {250, DiceType::MagicWpn, 4}, {500, DiceType::Arm, 5}, {750, DiceType::RangeWpn, 5}};

// Each scenery lasts ten levels and the five repeat: 1 to 10 are Field, 11 to 20 Desert, and 51 is
// Field again. Levels below 1 are held at the first scenery, as a negative quotient would become a
// huge unsigned index.
BgName SceneryOf(int lv) {
    if (lv > kLastSurfaceStage)
        return lv % kStagesPerScenery == 0 ? BgName::UnderworldBridge : BgName::UnderworldPrison;
    return kSceneries[std::max(lv - 1, 0) / kStagesPerScenery % std::size(kSceneries)];
}

/// The mini bosses take turns, starting after the one that was killed last.
std::string NextMiniBoss(int lv) {
    const auto pool = CreatureBase::FindMonsterBases(lv, Stage::kMonsterPoolSize);
    // Looks for the last killed boss one place behind the candidate, so in a pool A, B, C a last
    // kill of B gives C. After C, or after a code that is not in this pool, the turn falls back to
    // A.
    for (size_t index = 1; index < pool.size(); ++index) {
        if (pool[index - 1]->code == Player::main().lastMiniBossCode) return pool[index]->code;
    }
    return pool.at(0)->code;
}

std::string StageBossOf(int lv) {
    const auto& monsters = DefinitionTables::monsterBases;
    int upcoming = 0;
    for (const auto& monster : monsters) {
        // Counts in table order and only monsters above the level. With fewer than three of them
        // left, the loop runs out and a random monster of the whole table is taken.
        if (monster->appear > lv && ++upcoming == kBossLookahead) return monster->code;
    }
    return monsters.at(Random::Index(monsters.size()))->code;
}

std::shared_ptr<Treasure> AnyItem(int lv, double chance) {
    return std::make_shared<EquipDice>(DiceType::Random, 0, static_cast<float>(chance), lv, "");
}

std::shared_ptr<Treasure> Rune(int lv, float chance) {
    return std::make_shared<RuneDice>(lv, chance, "");
}

Rewards MiniBossRewards(int lv) {
    const Player& player = Player::main();
    if (lv <= player.currentTopClearStage) return {};
    // With marks of 40 and 120, level 30 gives nothing, 80 gives an item at the upgrade's drop
    // rate, and 130 a sure one.
    const double chance = lv > player.topClearStage ? 1 : UpgradeBase::Require("EquipDropRate")->GetValue();
    return {AnyItem(lv, chance), Rune(lv, kChanceByStage)};
}

/// Weapons on the thousands, and accessories or armour halfway between.
std::shared_ptr<Treasure> LegendMilestone(int lv) {
    constexpr DiceType kWeapons[] = {DiceType::MagicWpn, DiceType::RangeWpn, DiceType::MeleeWpn};
    constexpr DiceType kOthers[] = {DiceType::Acc, DiceType::Arm};
    // Level 1000 is round 0 and gives MagicWpn, 1500 is still round 0 and gives Acc, 2000 gives
    // RangeWpn. The caller must keep levels below 1000 away, or the subtraction wraps; 500 is
    // caught by the starter gifts.
    const size_t round = lv / 1000 - 1;
    const DiceType type = lv % 1000 == 0 ? kWeapons[round % std::size(kWeapons)] : kOthers[round % std::size(kOthers)];
    return std::make_shared<EquipDice>(type, EquipBase::kLegendGrade, 1.f, lv, "");
}

/// Books, crystals and stones take turns, and grow with each round.
std::shared_ptr<Treasure> CurrencyMilestone(int lv) {
    constexpr Jewel::Type kStones[] = {Jewel::Type::WpnStone, Jewel::Type::ArmStone, Jewel::Type::AccStone};
    constexpr int kRoundLength = 3 * kStageBossInterval;
    const int round = lv / kRoundLength;
    const int books = std::min(10 * round, 250) + 50;
    // The caller passes multiples of 50 only, so the default case is remainder 100. Level 150
    // opens round 1 with 60 books, 200 gives 180 diamonds, and 400 gives 70 AccStone. Books stop
    // growing at 300 and diamonds at 750.
    switch (lv % kRoundLength) {
        case 0: return std::make_shared<Jewel>(Jewel::Type::HeroBook, books);
        case kStageBossInterval: return std::make_shared<Jewel>(Jewel::Type::Diamond, std::min(30 * round, 600) + 150);
        default: return std::make_shared<Jewel>(kStones[round % std::size(kStones)], books);
    }
}

Rewards StageBossRewards(int lv) {
    constexpr int kLegendInterval = 500;
    const Player& player = Player::main();
    if (lv <= player.currentTopClearStage) return {};
    Rewards rewards;
    if (lv <= player.topClearStage) {
        rewards = {AnyItem(lv, 1)};
    } else if (const auto gift = std::ranges::find(kStarterGifts, lv, &StarterGift::level);
               gift != std::end(kStarterGifts)) {
        // Returns at once, so that the rune by stage below is not added to the sure one. Being
        // tested before the milestones, a gift also replaces the one its level would have had.
        return {std::make_shared<EquipDice>(gift->type, gift->grade, 1.f, lv, 1, ""), Rune(lv, 1)};
    } else if (lv % kStageBossInterval == 0) {
        rewards = {lv % kLegendInterval == 0 ? LegendMilestone(lv) : CurrencyMilestone(lv)};
    }
    if (lv > kStageBossInterval) rewards.push_back(Rune(lv, kChanceByStage));
    return rewards;
}

void LabelRewards(Stage& stage, const std::string& prefix) {
    const std::string log = prefix + std::to_string(stage.level) + "_" + std::to_string(Player::main().fellowshipCount);
    // Changes the treasures themselves, including one that a caller handed in. Level 100 with a
    // fellowship count of 2 gives "StgB_100_2".
    for (const auto& reward : stage.rewardTreasures) reward->log = log;
}

}  // namespace

std::shared_ptr<Stage> Stage::CreateNormalStage(int lv) {
    auto stage = std::make_shared<Stage>();
    stage->level = lv;
    stage->bgName = SceneryOf(lv);
    stage->grade = 1;
    stage->servantGrade = 1;
    stage->servantGroupCount = kServantGroups;
    stage->DrawServants(SkillBase::AttackType::None, lv);
    // Rises within a scenery from 1.0 at level 1 to 1.9 at level 10, and starts over at 11.
    stage->density = 1 + kDensityPerStage * static_cast<float>((lv - 1) % kStagesPerScenery);
    return stage;
}

void Stage::DrawServants(SkillBase::AttackType attackType, int appearLvMax) {
    constexpr int kServantKinds = 4;
    servantCodes.clear();
    for (const auto& monster :
         CreatureBase::FindRandomMonsters(attackType, appearLvMax, kMonsterPoolSize, kServantKinds)) {
        servantCodes.push_back(monster->code);
    }
}

std::shared_ptr<Stage> Stage::CreateStageMiniBoss(int lv, std::shared_ptr<Treasure> rewardTreasure) {
    auto stage = CreateNormalStage(lv);
    stage->stageType = StageType::MiniBoss;
    stage->bossPassiveType = GetRandomPassiveType();
    stage->bossCodes = {NextMiniBoss(lv)};
    stage->bossGrade = 1;
    // A treasure handed in replaces the usual rewards altogether, even on a level that would give
    // none.
    stage->rewardTreasures = rewardTreasure ? Rewards{rewardTreasure} : MiniBossRewards(lv);
    LabelRewards(*stage, "MiniB_");
    return stage;
}

std::shared_ptr<Stage> Stage::CreateStageBoss(int lv) {
    auto stage = CreateNormalStage(lv);
    stage->grade = 2;
    stage->stageType = StageType::StageBoss;
    if (lv <= kLastSurfaceStage) stage->bgName = BgName::MountainNest;
    // Grade 1 up to level 299, 2 from 300, and so on up to the cap.
    stage->bossGrade = std::min(lv / kStagesPerBossGrade + 1, Creature::kMaxGrade);
    stage->bossCodes = {StageBossOf(lv)};
    stage->bossPassiveType = GetRandomPassiveType();
    stage->rewardTreasures = StageBossRewards(lv);
    LabelRewards(*stage, "StgB_");
    return stage;
}
