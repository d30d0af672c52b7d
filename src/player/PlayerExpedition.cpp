/*
 * Builds what lies ahead of the party, stages and hidden dungeons, and records how far it has
 * come. Boss stages are created ahead of need and kept in stages, while ordinary ones are made
 * anew on request. Hidden dungeons are rolled in bulk and then sorted. Draws that must be
 * repeatable take a seed from GetRandSeed and run through DiceWithRandSeed, which leaves the
 * shared random sequence untouched.
 */
#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "model/BattleLink.h"
#include "model/Equip.h"
#include "model/Ordering.h"
#include "model/RowQueries.h"
#include "player/Player.h"
#include "player/stage/Dungeon.h"
#include "player/stage/Stage.h"

namespace {

constexpr int kMiniBossInterval = 10;
constexpr int kStageBossInterval = 50;
constexpr int kStageBossesAhead = 5;

// Until they have been beaten once, two early mini bosses guard a gift.
constexpr int kBookGiftStage = 5;
constexpr int kGiftBooks = 15;
constexpr int kEquipGiftStage = 30;
constexpr int kGiftEquipGrade = 3;

// A seed's last five digits are drawn once for its key; the value stands in front of them.
constexpr int kSeedKeyRange = 100000;
constexpr int kSeedValueRange = 10000;

constexpr int kLowestDungeonGrade = 3;
constexpr int kHighestDungeonGrade = 5;
/// The first dungeon of the lower grades turns up this many times earlier than its level.
constexpr int kEarlyDungeonLead = 3;
constexpr float kLatestDungeonFactor = 1.3f;

constexpr int kFirstPetDungeonStage = 500;
constexpr int kLastPetDungeonStage = 3200;
constexpr int kPetDungeonInterval = 300;
constexpr int kPetDungeonScatter = 400;
/// For how many stages after its first a pet can be met.
constexpr int kPetStageSpan = 1000;

/// Puts the shared random sequence back, however the scope is left.
struct RandomRewind {
    // Captured on construction, so the object has to exist before the sequence is reseeded.
    const Random::State state = Random::GetState();
    ~RandomRewind() { Random::SetState(state); }
};

}  // namespace

// Levels below 1 count as 1. CheckBossStages runs first, so a multiple of 50 is found in the store
// and never falls through to the mini boss branch, which 50 would also match.
std::shared_ptr<Stage> Player::GetStage(int lv) {
    lv = std::max(lv, 1);
    CheckBossStages(lv);
    if (auto stored = ValueOr(stages, std::to_string(lv))) return stored;
    return lv % kMiniBossInterval == 0 ? Stage::CreateStageMiniBoss(lv) : Stage::CreateNormalStage(lv);
}

void Player::CheckBossStages(int currentStageLevel) {
    const auto lacks = [&](int level) { return !stages.contains(std::to_string(level)); };
    if (topClearStage < kBookGiftStage && lacks(kBookGiftStage)) {
        const auto books = std::make_shared<Jewel>(Jewel::Type::HeroBook, kGiftBooks, "MiniB.5");
        AddBossStage(Stage::CreateStageMiniBoss(kBookGiftStage, books));
    }
    if (topClearStage < kEquipGiftStage && lacks(kEquipGiftStage)) {
        const auto item =
            std::make_shared<EquipDice>(EquipDice::Type::Random, kGiftEquipGrade, 1.f, kEquipGiftStage, "MiniB.30");
        AddBossStage(Stage::CreateStageMiniBoss(kEquipGiftStage, item));
    }
    // Level 120 lies in block 3, so bosses up to block 8, stage 400, are made. The loop starts at
    // block 1 and thus also fills gaps further back.
    const int lastBlock = CeilToInt(static_cast<float>(currentStageLevel) / kStageBossInterval) + kStageBossesAhead;
    for (int block = 1; block <= lastBlock; ++block) {
        if (lacks(block * kStageBossInterval)) AddBossStage(Stage::CreateStageBoss(block * kStageBossInterval));
    }
}

void Player::AddBossStage(std::shared_ptr<Stage> bossStage) {
    stages[std::to_string(bossStage->level)] = bossStage;
    AddedStageEvent(bossStage);
}

// Keeps two records apart: the stacked count and the quests advance with currentTopClearStage, the
// achievement with topClearStage. Clearing a stage below both only moves the position. A jump over
// several levels still counts as one stage.
void Player::ClearStage(int level) {
    VerifyAction([&] {
        stage = level;
        if (currentTopClearStage < level) {
            currentTopClearStage = level;
            ++stackedStageCount;
            BattleLink::Get().UpdateStackStageLeaderboard();
            AddQuestValue("QuestWeekTotalStage", 1);
            AddQuestValue("QuestDayTotalStage", 1);
        }
        if (topClearStage < level) {
            topClearStage = level;
            BattleLink::Get().UpdateTopStageArchivement();
            BattleLink::Get().UpdateTopStageLeaderboard();
        }
    });
}

void Player::MoveStage(int level) {
    VerifyAction([&] { stage = level; });
}

// The same key and value give the same seed until the key is cleared: a key number of 41234 with
// value 12 gives 1241234. The remainder keeps the result below one billion, within an int, so
// values 12 and 10012 share a seed.
int Player::GetRandSeed(const std::string& key, int value) {
    if (!randSeeds.contains(key)) randSeeds.emplace(key, Random::Range(0, kSeedKeyRange - 1));
    return randSeeds.at(key) + value % kSeedValueRange * kSeedKeyRange;
}

void Player::ClearRandSeed(const std::string& key) {
    randSeeds.erase(key);
}

// A seed of 0 or less means no seed: the action then draws from the shared sequence and advances
// it.
void Player::DiceWithRandSeed(int seed, FunctionRef<void()> randAction) {
    if (seed <= 0) return randAction();
    const RandomRewind rewind;
    Random::Seed(seed);
    randAction();
}

void Player::RefreshHiddenDungeons() {
    hiddenDungeons.clear();
    for (int grade = kLowestDungeonGrade; grade < kHighestDungeonGrade; ++grade) {
        // The first of as many slices as possible, to get a level from the bottom of the grade's
        // range.
        const auto easiest = MakeTreasureDungeon(grade, 0, std::numeric_limits<int>::max());
        easiest->apearLv = easiest->level / kEarlyDungeonLead;
        hiddenDungeons.push_back(easiest);
    }
    for (int grade = kLowestDungeonGrade; grade <= kHighestDungeonGrade; ++grade) {
        // Grades 3, 4 and 5 get 5, 6 and 7 dungeons, one from each slice of their level range.
        const int slices = grade + 2;
        for (int slice = 0; slice < slices; ++slice)
            hiddenDungeons.push_back(MakeTreasureDungeon(grade, slice, slices));
    }
    AddPetDungeons();
    SortHiddenDungeons();
}

// Appends without sorting, so SortHiddenDungeons has to follow. The scatter of 400 is wider than
// the step of 300, so even neighbouring pet dungeons can swap places. A base for which no pet is
// found is skipped.
void Player::AddPetDungeons() {
    for (int base = kFirstPetDungeonStage; base <= kLastPetDungeonStage; base += kPetDungeonInterval) {
        const int apearLv = base + Random::Range(0, kPetDungeonScatter);
        if (const auto pet = PickRandom(CreatureBase::GetPets(apearLv, kPetStageSpan))) {
            hiddenDungeons.push_back(Dungeon::CreatePetDungeon(apearLv, pet->code));
        }
    }
}

std::shared_ptr<Dungeon> Player::MakeTreasureDungeon(int grade, int index, int indexCount) {
    const int level = Equip::GetHiddenLvDice(grade, index, indexCount);
    // Appears at its own level or up to 1.3 times later: level 200 between 200 and 260.
    const int apearLv = ToInt(Random::Range(1.f, kLatestDungeonFactor) * static_cast<float>(level));
    const int type = Random::Range(static_cast<int>(EquipDice::Type::Arm), static_cast<int>(EquipDice::Type::Wpn));
    return Dungeon::CreateTreasureDungeon(level, apearLv, grade, static_cast<EquipDice::Type>(type));
}

// The highest appearance level comes first, so the dungeon due soonest is at the back.
void Player::SortHiddenDungeons() {
    SortRecords(hiddenDungeons, [](const Dungeon& a, const Dungeon& b) { return Descending(a.apearLv, b.apearLv); });
}
