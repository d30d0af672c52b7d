// The end of a stage: victory, defeat, rewards and the way on.

#include "battle/field/BattleField.h"
#include "battle/field/FadeControl.h"
#include "battle/field/WorldBossDiscovery.h"
#include "battle/hud/TopPanel.h"
#include "battle/loot/TreasureBox.h"
#include "battle/units/CreatureSprite.h"
#include "core/app/GameManager.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "model/Material.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/MailData.h"
#include "player/records/Rank.h"
#include "player/stage/StageLog.h"

namespace {

using StageType = Stage::StageType;

constexpr float kNextStageDelay = 2;
constexpr float kAutoOpenDelay = 4;
/// By then an opened chest's treasures have reached the player.
constexpr float kLootSeconds = 6;
/// From the front edge of the ground.
constexpr float kRewardInset = 0.2f;
// Multiplies the gold of one boss kill for the chest: 100 from GetMonsterGold becomes 1500.
constexpr double kBossGoldFactor = 15;
constexpr int kBossMaterialCount = 3;
constexpr const char* kStageClearQuest = "EventKingdomQuestStageClear";

/// Null when the fight counts for none.
const char* KingdomQuestOf(const Stage& stage, bool isWin) {
    // World boss, PvP and sky fights count even when lost. A week dungeon counts only when won,
    // and so does a fellowship stage, which is caught by the default case.
    switch (stage.stageType) {
        case StageType::WorldBoss: return "EventKingdomQuestWorldBossDungeon";
        case StageType::PvP: return "EventKingdomQuestPvp";
        case StageType::Sky: return "EventKingdomQuestSkyTower";
        case StageType::WeekDungeon: return isWin ? "EventKingdomQuestWeekDungeon" : nullptr;
        default: return isWin && stage.IsFellowshipStage() ? kStageClearQuest : nullptr;
    }
}

void ReportEnd(const Stage& stage, bool isWin) {
    // Leans on the order of StageType: types before StageBoss are not logged, yet their quest
    // notice below still goes out.
    if (stage.stageType >= StageType::StageBoss) {
        GameManager::LogEvent(isWin ? "Victory" : "Defeat", EnumName(stage.stageType), std::to_string(stage.grade),
                              stage.level);
    }
    if (const char* quest = KingdomQuestOf(stage, isWin)) Player::UpdatedNoticePanelEvent(quest, 1);
}

// Called on victory only, so a lost fight costs no materials. Each listed code is charged the full
// count: two codes with a count of 5 take 5 of each.
void SpendEntryMaterials(const Stage& stage) {
    if (stage.needMaterialCount <= 0) return;
    for (const std::string& code : stage.needMaterialCodes) {
        Player::main().AddMaterial(code, -stage.needMaterialCount, FormatText("HiddenD_{0}", stage.grade));
    }
}

/// Stages that can be fought again roll from a seed, so that a second try cannot find anything better.
void RollRewards(const Stage& stage, const BattleField::Treasures& rewards) {
    // The two flags pick which rewards are rolled in this pass, runes or everything else, so one
    // reward list can be rolled in two passes without being split.
    const auto roll = [&](bool runes, bool others) {
        for (const std::shared_ptr<Treasure>& reward : rewards) {
            if (dynamic_cast<RuneDice*>(reward.get()) ? runes : others) reward->Dice(Treasure::kPartyFind);
        }
    };
    Player& player = Player::main();
    if (stage.stageType == StageType::MiniBoss || stage.stageType == StageType::StageBoss) {
        // Runes and other rewards each get their own seed, so the number of rolls in one group
        // cannot shift the results of the other. The stage level is part of both seeds.
        Player::DiceWithRandSeed(player.GetRandSeed(BattleField::kBossSeed, stage.level), [&] { roll(false, true); });
        Player::DiceWithRandSeed(player.GetRandSeed(BattleField::kRuneSeed, stage.level), [&] { roll(true, false); });
    } else if (stage.stageType == StageType::Sky) {
        Player::DiceWithRandSeed(player.GetRandSeed("Sky", stage.level), [&] { roll(true, true); });
    } else {
        roll(true, true);
    }
}

// A running event scales the usual count: a rewardValue of 2 gives 6 materials, and without an
// event there are 3.
int BossMaterialCount() {
    const auto event = ValueOr(DataManager::Instance()->mailEvents, "MaterialEvent");
    return event ? ToInt(event->rewardValue * kBossMaterialCount) : kBossMaterialCount;
}

// A monster with a hugeRate above 1 is not ordinary and keeps its own entry in the stage log.
bool IsOrdinaryMonster(const Creature& creature) {
    return creature.creatureBase->classType == CreatureBase::ClassType::Monster && creature.hugeRate <= 1;
}

// Returns copies, so rounding them later leaves the sprites' own logs as they were. Units without
// a log are skipped.
std::vector<BattleLog> BattleLogsOf(const BattleField::Sprites& sprites, bool withOrdinaryMonsters) {
    std::vector<BattleLog> logs;
    for (const Handle<CreatureSprite>& sprite : sprites) {
        if (!sprite->battleLog) continue;
        if (withOrdinaryMonsters || !IsOrdinaryMonster(*sprite->creature)) logs.push_back(*sprite->battleLog);
    }
    return logs;
}

}  // namespace

// Ends the stage as won, once: the exchange on isEndStage turns away a second call, and also one
// that follows DefeatStage. Without rewards the stage is paid at once; otherwise PayStage waits
// for the treasure box to call back.
void BattleField::VictoryStage() {
    const std::shared_ptr<Stage> stage = stageInfo;
    if (std::exchange(stage->isEndStage, true)) return;
    ReportEnd(*stage, true);
    SpendEntryMaterials(*stage);

    if (Treasures rewards = GetRewards(*stage); rewards.empty()) {
        PayStage();
    } else {
        // Must come before the box is created, because the list is moved into it.
        RollRewards(*stage, rewards);
        bossTreasureBox = TreasureBox::Create(std::move(rewards), RewardPosition(), true, false, kAutoOpenDelay,
                                              WhileAlive([this] { PayStage(); }));
    }
    if (!stage->IsFellowshipStage()) ShowResult(true);
    DiscoverWorldBoss(*stage);
    Player::VictoryStageEvent(stage);
}

// Shares the isEndStage guard with VictoryStage, so whichever comes first decides the stage.
// Unlike a victory, it accepts that there is no stage at all.
void BattleField::DefeatStage() {
    const std::shared_ptr<Stage> stage = stageInfo;
    if (!stage || std::exchange(stage->isEndStage, true)) return;
    ReportEnd(*stage, false);

    if (stage->IsFellowshipStage()) {
        Player& player = Player::main();
        // The expedition falls back one stage: with player.stage at 10, stage 9 starts after the
        // delay. Other stage types show the result and start nothing here.
        startStageWithDelayTask = StartTask(StartStageWithDelay(player.GetStage(player.stage - 1), kNextStageDelay));
    } else {
        ShowResult(false);
    }
    // True when no ally is left alive or the clock stands at 0. A PvP fight ended in another way
    // drops no consolation.
    const bool wasFoughtOut = GetAllLiveAllyCount() == 0 || stage->currentTime == 0;
    if (stage->stageType == StageType::PvP && wasFoughtOut) DropConsolation();
    CompleteStage(false);
    Player::DefeatStageEvent(stage);
}

void BattleField::DropConsolation() {
    const auto diamond =
        std::make_shared<Jewel>(Jewel::Type::Diamond, 1, FormatText("Pvp_{0}", stageInfo->playerRank->battle));
    const Vec2 floor = RewardPosition();
    DropTreasure(diamond, 1, {floor.x, node().Position().y}, floor.y, true);
}

// The middle of the view in x and just behind the front edge in y: the rectangle's y is its lowest
// edge, so an edge at -2 gives -1.8.
Vec2 BattleField::RewardPosition() const {
    return {Camera::Main()->node().Position().x, GetGroundRect().y + kRewardInset};
}

void BattleField::ShowResult(bool isWin) const {
    std::vector<std::string> lines;
    stageInfo->GetResultPoint(isWin, &lines);
    TopPanel::Instance()->ShowResultNotice(isWin ? Localization::Format("승리!") : Localization::Format("패배"), lines);
}

// Puts the boss gold and materials of a fellowship stage ahead of the stage's own treasures. With
// 2 treasures and no event the list holds 1 + 3 + 2 = 6 entries.
BattleField::Treasures BattleField::GetRewards(const Stage& stage) {
    Treasures rewards;
    // A stage without treasures of its own gets no boss gold or materials either, and the empty
    // list tells VictoryStage to pay without a box.
    if (stage.rewardTreasures.empty()) return rewards;
    if (stage.IsFellowshipStage() && !stage.bossCodes.empty()) {
        const std::string& boss = stage.bossCodes.front();
        rewards.push_back(std::make_shared<Jewel>(Jewel::Type::Gold, stage.GetMonsterGold(boss) * kBossGoldFactor));
        for (int left = BossMaterialCount(); left > 0; --left) {
            rewards.push_back(std::make_shared<Material>(Material::GetCodeFromCreatureCode(boss), 0, stage.level,
                                                         FormatText("Nor_{0}", stage.level)));
        }
    }
    rewards.insert(rewards.end(), stage.rewardTreasures.begin(), stage.rewardTreasures.end());
    return rewards;
}

// NextStage only schedules the change, which waits for the delay and the fade, so CompleteStage
// still records the stage that was just won.
void BattleField::PayStage() {
    stageInfo->RewardStage();
    if (stageInfo->IsFellowshipStage()) NextStage();
    CompleteStage(true);
}

// Skips the next stage by chance and pays it on the spot. The upgrade's value is the highest level
// that can be skipped: at 50, level 50 may be skipped and level 51 may not.
bool BattleField::TryWarp(Stage& next) {
    const auto warp = UpgradeBase::Require("StageWarp");
    if (next.stageType != StageType::Normal || warp->GetValue() < next.level) return false;
    // The custom value is the chance: 0.3 skips on a draw of 0.2 but not on 0.3.
    if (warp->GetCustomValue() <= Random::Value()) return false;
    next.RewardStage();
    return true;
}

void BattleField::NextStage() {
    Player& player = Player::main();
    std::shared_ptr<Stage> next = player.GetStage(player.stage + 1);
    // At most one stage is skipped for each victory. From stage 10, a warp pays stage 11, counts
    // it for the clear quest and goes on to 12.
    if (TryWarp(*next)) {
        next = player.GetStage(next->level + 1);
        Player::UpdatedNoticePanelEvent(kStageClearQuest, 1);
    }
    startStageWithDelayTask = StartTask(StartStageWithDelay(std::move(next), kNextStageDelay));
}

// The stage is taken by value because the coroutine outlives its caller; the callback holds its
// own copy until the screen is dark.
Task BattleField::StartStageWithDelay(std::shared_ptr<Stage> stage, float delay) {
    co_await Seconds{delay};
    foregroundFade->FadeOut([this, stage] { InitStage(stage); });
}

void BattleField::CompleteStage(bool isWin) const {
    const StageType type = stageInfo->stageType;
    // Types after StageBoss are recorded won or lost, StageBoss itself only when won, and earlier
    // types not at all.
    const bool isRecorded = type > StageType::StageBoss || (isWin && type == StageType::StageBoss);
    const auto hasLog = [](const Handle<CreatureSprite>& sprite) { return sprite->battleLog != nullptr; };
    if (isRecorded && std::ranges::any_of(allSprites, hasLog)) {
        const auto log = std::make_shared<StageLog>(*stageInfo, isWin, GetBattleGoldFind(), GetBattleMaterialFind(),
                                                    GetBattleEquipFind(), BattleLogsOf(leftSideSprites, true),
                                                    BattleLogsOf(rightSideSprites, true));
        // The constructor was given the logs of every enemy that has one; the list that is kept
        // leaves out ordinary monsters.
        log->right = BattleLogsOf(rightSideSprites, false);
        for (BattleLog& each : log->right) each.Round();
        Player::main().AddStageLog(log);
    }
    DataManager& data = *DataManager::Instance();
    data.SaveIfNeed();
    // A save made while the loot is in the air would hold the stage as paid, but not what it paid.
    if (bossTreasureBox && data.IsSaveScheduled()) data.SaveWithServerDelay(kLootSeconds);
}
