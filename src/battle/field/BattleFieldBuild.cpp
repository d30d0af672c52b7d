// How a stage becomes a field of units. The order of the random draws is part of the rules.

#include <algorithm>

#include "battle/ModesLink.h"
#include "battle/effects/CoolTimeBall.h"
#include "battle/field/Background.h"
#include "battle/field/BattleField.h"
#include "battle/field/ExpeditionParty.h"
#include "battle/field/FadeControl.h"
#include "battle/loot/BonusChest.h"
#include "battle/loot/WorldBossGate.h"
#include "battle/units/CreatureSprite.h"
#include "core/app/GameManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/WorldCanvas.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "model/Ordering.h"
#include "player/Player.h"
#include "player/records/Rank.h"
#include "player/stage/Stage.h"

namespace {

using StageType = Stage::StageType;

constexpr float kSectionWidth = BattleField::groundOneSize.x;
constexpr float kGroundDepth = BattleField::groundOneSize.y;
constexpr float kGroundWidth = 5 * kSectionWidth;
constexpr float kWorldBossGroundWidth = 12.5f;
constexpr float kWorldBossMargin = 2;
constexpr Vec2 kWorldBossGateOffset{1, 1};
/// The radius within which a party or a ball is scattered.
constexpr float kScatter = kGroundDepth / 2;
constexpr float kFirstGroupX = 1.5f * kSectionWidth;
/// A roadside chest stands on the near edge of the road just before the first group, where the party stops to fight
/// and so keeps it in view, in front of the heroes.
constexpr Vec2 kChestSpot{kFirstGroupX - 1.5f, -kGroundDepth / 2};
constexpr float kGroupGrowth = 0.1f;
constexpr float kSmallestGroupShare = 0.8f;
constexpr float kLargestGroupShare = 1.2f;
/// No monster starts nearer than this to the end of the ground.
constexpr float kEndClearance = 1;
constexpr int kPvpBallCount = 10;
/// An effect layer that has grown beyond this is emptied for good, which bounds the pools.
constexpr int kMostKeptEffects = 30;
constexpr int kDebugLevelsPerSkillLevel = 300;

// Points outside the circle are thrown away, which keeps the spread even over the disc. The number
// of random draws therefore varies from call to call.
Vec2 InsideUnitDisc() {
    for (;;) {
        const float x = Random::Range(-1.f, 1.f);
        const float y = Random::Range(-1.f, 1.f);
        if (const Vec2 point{x, y}; point.SquaredLength() <= 1) return point;
    }
}

Vec2 ScatterAround(float x) {
    return Vec2{x, 0} + InsideUnitDisc() * kScatter;
}

/// A debug account fights with copies whose buff skill matches their level.
BattleField::Heroes PartyOf(const Rank& rank) {
    BattleField::Heroes party = rank.heroList;
    if (!GameManager::isDebug()) return party;
    for (std::shared_ptr<Creature>& hero : party) {
        // The copy replaces the entry in the local list before its skill level is written, so the
        // hero held by the rank keeps its own levels. A level of 900 gives a skill level of 3.
        hero = hero->SimpleCopy();
        hero->skillLevels[hero->buffSkill->code] = hero->level / kDebugLevelsPerSkillLevel;
    }
    return party;
}

int RollGroupSize(float density, int group) {
    // Each further group adds a tenth of the density to the mean. A density of 10 gives group 2 a
    // mean of 12, a draw between 9.6 and 14.4, and so 10 to 15 monsters after rounding up.
    const float mean = density + static_cast<float>(group) * kGroupGrowth * density;
    return CeilToInt(Random::Range(kSmallestGroupShare * mean, kLargestGroupShare * mean));
}

/// The groups spread evenly up to `lastX`.
float GroupCenter(int group, int groupCount, float lastX) {
    // A single group stands at the far end, which also avoids dividing by 0 below.
    if (groupCount <= 1) return lastX;
    // On the usual ground lastX is 30, so four groups stand at 11.25, 17.5, 23.75 and 30.
    return kFirstGroupX + (lastX - kFirstGroupX) / static_cast<float>(groupCount - 1) * static_cast<float>(group);
}

void ShowDetailPanel(const std::shared_ptr<Stage>& stage) {
    if (stage->IsFellowshipStage()) {
        ModesLink::Get().HideDetailPanels();
    } else if (stage->IsDuel()) {
        ModesLink::Get().ShowPvpDetailPanel(stage);
    } else {
        ModesLink::Get().ShowDungeonDetailPanel(stage);
    }
}

}  // namespace

// The order of the steps matters. Old drops and chests are settled while the previous stage is
// still in stageInfo and before ClearField empties the effect layer. The new stage is stored
// before the units are placed, because the placing methods read it. ClearField comes before the
// gate, the balls and the chest, which it would otherwise sweep away.
void BattleField::InitStage(std::shared_ptr<Stage> stage) {
    RemoveDrop(true);
    foregroundFade->StopFade(true);
    backgroundFade->StopFade(true);
    // A delayed start still waiting would otherwise replace this stage later on.
    startStageWithDelayTask.Stop();

    const bool isWorldBoss = stage->stageType == StageType::WorldBoss;
    groundFullSize = {isWorldBoss ? kWorldBossGroundWidth : kGroundWidth, kGroundDepth};
    stageInfo = stage;
    stage->isEndStage = false;
    // Update recognises the first frame by currentTime being equal to limitTime. A limit of 0
    // leaves the countdown off, so the stage cannot be lost by time.
    stage->currentTime = stage->limitTime;
    stage->time = 0;
    ClearField();

    if (isWorldBoss) WorldBossGate::Create(stage->bossCodes.at(0), node().Position() + kWorldBossGateOffset, false);
    PlaceLeftParty();
    if (stage->IsDuel()) PlaceEnemyParty();
    PlaceMonsters(isWorldBoss ? kWorldBossMargin : kSectionWidth);
    if (stage->IsFellowshipStage()) RollBonusChest(*this, node().Position() + kChestSpot);

    ShowDetailPanel(stage);
    background->UpdateBackground(*stage, kGroundDepth);
    // This has to follow the placing of the party, since the points and find rates are summed over
    // battleHeroes.
    ArrivedStage(stage);
    foregroundFade->FadeInBlack();
    StartTask(StartInitCamera());
}

void BattleField::ClearField() {
    // The loop runs over a copy, so it stays valid even if deactivating a unit changes the list.
    for (const Handle<CreatureSprite>& sprite : Sprites(allSprites)) sprite->SetDeactive();
    objectSpeed = 1;
    battleHeroes.clear();
    for (Sprites* list : {&castSprites, &leftSideSprites, &rightSideSprites, &allSprites, &bossSprites}) list->clear();
    bossTreasureBox = nullptr;
    // Refreshed before the new party is placed, so that the figures taken on arrival include the
    // current items.
    CalculatePassiveAbility();

    // Counted once before the loop, so the same choice applies to every effect although the layer
    // may shrink meanwhile.
    const bool isCrowded = effectTransform->ChildCount() > kMostKeptEffects;
    for (const Handle<Node>& effect : effectTransform->Children()) {
        if (effect) PoolingSystem::DestroyAPS(*effect, isCrowded);
    }
    WorldCanvas::Instance()->ClearPooled();
}

void BattleField::PlaceLeftParty() {
    const bool isRanked = stageInfo->IsDuel() || stageInfo->stageType == StageType::Sky;
    if (isRanked) {
        battleHeroes = PartyOf(*stageInfo->playerRank);
    } else {
        battleHeroes = ExpeditionParty();
        SortRecords(battleHeroes, Creature::NormalCompare);
    }
    for (const std::shared_ptr<Creature>& hero : battleHeroes) {
        hero->SetSide(Creature::Side::Left);
        // The scatter radius is 0.7. A ranked party starts around x = -0.7, so at most at the very
        // edge of the ground, and an expedition party around 1.4, between 0.7 and 2.1.
        PlaceCreature(hero, ScatterAround(isRanked ? -kScatter : kGroundDepth));
    }
}

void BattleField::PlaceEnemyParty() {
    for (const std::shared_ptr<Creature>& hero : PartyOf(*stageInfo->pvpEnemyRank)) {
        hero->SetSide(Creature::Side::Right);
        // The rivals start just beyond the far end, mirroring the left party. Each goes through
        // PlaceBoss, so bossSprites holds the whole party.
        PlaceBoss(hero, ScatterAround(groundFullSize.x + kScatter));
    }
    // On a ground 37.5 wide the gap is 30 / 9, about 3.33. The balls are centred from 3.75 to
    // 33.75, half a section from either end, before each is scattered.
    const float gap = (groundFullSize.x - kSectionWidth) / (kPvpBallCount - 1);
    for (int i = 0; i < kPvpBallCount; ++i) {
        CoolTimeBall::Create(node().Position() + ScatterAround(gap * static_cast<float>(i) + kSectionWidth / 2));
    }
}

// In a Sky stage boss number i takes the first place in group i, and bosses beyond the number of
// groups are not placed. In other stages all bosses stand together at lastX, placed just before
// the last group. Without groups no boss appears.
void BattleField::PlaceMonsters(float rightMargin) {
    const Stage& stage = *stageInfo;
    const Heroes bosses = stage.CreateBosses();
    const bool bossesLeadGroups = stage.stageType == StageType::Sky;
    const float lastX = groundFullSize.x - rightMargin;
    for (int group = 0; group < stage.servantGroupCount; ++group) {
        if (!bossesLeadGroups && group == stage.servantGroupCount - 1) {
            for (const std::shared_ptr<Creature>& boss : bosses) PlaceBoss(boss, {lastX, 0});
        }
        const int size = RollGroupSize(stage.density, group);
        const float center = GroupCenter(group, stage.servantGroupCount, lastX);
        for (int i = 0; i < size; ++i) {
            // The place is drawn before the creature is made, so the draws keep a fixed order.
            const Vec2 disc = InsideUnitDisc();
            // A group spreads 1.4 along the ground but only 0.7 across it. The cap matters on the
            // world boss ground: lastX is 10.5, so a monster could reach 11.9 and is held at 11.5.
            const Vec2 place{std::min(center + disc.x * kGroundDepth, groundFullSize.x - kEndClearance),
                             disc.y * kScatter};
            if (bossesLeadGroups && i == 0 && group < std::ssize(bosses)) {
                PlaceBoss(bosses[group], place);
            } else {
                PlaceCreature(stage.CreateServant(), place);
            }
        }
    }
}

void BattleField::PlaceBoss(std::shared_ptr<Creature> boss, Vec2 localPosition) {
    // A creature without a figure yields null and must not enter the list of bosses.
    if (const Handle<CreatureSprite> sprite = PlaceCreature(std::move(boss), localPosition)) {
        bossSprites.push_back(sprite);
    }
}

void BattleField::ArrivedStage(const std::shared_ptr<Stage>& stage) {
    // Only the expedition moves the player and stores the party's figures; duels and other modes
    // leave them alone. The event goes out for every stage, after the figures are up to date.
    if (stage->IsFellowshipStage()) {
        Player& player = Player::main();
        player.MoveStage(stage->level);
        player.goldFind = GetBattleGoldFind();
        player.equipFind = GetBattleEquipFind();
        player.materialFind = GetBattleMaterialFind();
        player.offensive = GetBattleOffensivePoint();
        player.defence = GetBattleDefencePoint();
        player.explore = GetBattleExplorePoint();
    }
    Player::ArrivedStageEvent(stage);
}
