/*
 * Settles an absence by arithmetic on hero copies, so the party on the field takes no part in the
 * attempts. Play sets up a run, repeats Attempt until the simulated clock reaches the server time
 * read at the start or the attempt limit is passed, and then has Finish write the results back.
 * Each attempt measures the copies against one opponent; that decides how long it takes, whether
 * it is won and, through who is left standing, the find rates for its rewards. A streak of
 * failures eases the next attempt and is carried from one run to the next in the preferences.
 */
#include "battle/world/OfflineRun.h"

#include <algorithm>

#include "battle/field/ExpeditionParty.h"
#include "battle/hud/TreasureBar.h"
#include "battle/loot/EquipDrop.h"
#include "core/app/GameManager.h"
#include "core/framework/TextFormat.h"
#include "core/net/QZHttpManager.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "model/EquipDice.h"
#include "model/Material.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "platform/Platform.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

namespace {

constexpr const char* kBlockStageKey = "BgLastBlockStageMax";
constexpr const char* kBlockCountKey = "BgLastBlockCount";
constexpr int kHighestAutoDisassemblyGrade = 4;

// One servant stands for its whole stage.
constexpr double kServantOffenceFactor = 4;
constexpr double kServantDefenceFactor = 3;

/// What an attempt must reach. Each failure in a row lowers it by `step`, down to one step.
struct Threshold {
    double start;
    double step;

    // For kVictory the bar is 0.15 at first, 0.10 after five failures and 0.01 from the fourteenth
    // on. The floor keeps it above zero however long the streak gets.
    double After(int failures) const { return std::max(start - step * failures, step); }
};
constexpr Threshold kSurvival{1, 0.1};
constexpr Threshold kVictory{0.15, 0.01};

constexpr double kFightSeconds = 180;
constexpr double kMarchSeconds = 60;
constexpr double kFixedSeconds = 30;
constexpr double kLongestAttempt = 270;
/// Every attempt after these takes a little longer than the one before.
constexpr int kFreshAttempts = 100;
constexpr double kFatigueSeconds = 0.1;

constexpr float kLeastGoldFactor = 9;
constexpr float kMostGoldFactor = 11;

// A stage without boss codes is judged by its servant, whose points are scaled up after CalPoints.
// Otherwise the first boss stands for all of them, and CreateBosses must yield at least one, or
// at() throws.
std::shared_ptr<Creature> MakeOpponent(const Stage& stage) {
    const bool isServant = stage.bossCodes.empty();
    const std::shared_ptr<Creature> opponent = isServant ? stage.CreateServant() : stage.CreateBosses().at(0);
    opponent->CalPoints();
    if (isServant) {
        opponent->offensivePoint *= kServantOffenceFactor;
        opponent->defencePoint *= kServantDefenceFactor;
    }
    return opponent;
}

// A zero divisor gives 1 instead of a division by zero. MeasureUp relies on this when nobody
// survives and it averages over no heroes.
double Ratio(double points, double against) {
    return against == 0 ? 1 : points / against;
}

}  // namespace

std::vector<OfflineRun::Line> OfflineRun::Play(DateTime pauseTime) {
    OfflineRun run(pauseTime);
    Player::main().VerifyAction([&] {
        while (run.rewardStageTotal <= BackgroundLimitStage && run.Attempt()) ++run.rewardStageTotal;
    });
    run.Finish();
    // The lines are a member of a local object, which a plain return would copy, so the move is
    // spelled out. Finish has to come first because it appends the summary.
    return std::move(run.lines);
}

OfflineRun::OfflineRun(DateTime pauseTime)
    : field(*BattleField::Instance()),
      pauseTime(pauseTime),
      now(QZHttpManager::ServerNow()),
      startStage(Player::main().stage),
      backFellowSpeed(RoundHalfEven(UpgradeBase::Require("BackFellow")->GetValue()) + 1),
      isAutoDisEquips(EquipBase::MaxGrade + 1),
      currentDateTime(pauseTime),
      currentStage(startStage) {
    for (const std::shared_ptr<Creature>& hero : ExpeditionParty()) {
        backgroundHeroes.emplace_back(hero->SimpleCopy())->SetFellowshipMode(true);
    }
    // The party on the field may lie dead, or be another one; it is the copies that travel.
    for (int grade = EquipBase::MinGrade; grade <= kHighestAutoDisassemblyGrade; ++grade) {
        // The lookup goes through the copies, so they must be in place by now. Grades above the
        // highest one checked here keep their initial false and are not taken apart.
        isAutoDisEquips[grade] = field.GetSpecialAbility(EquipDrop::AutoDisassemblyKey(grade), &backgroundHeroes) > 0;
    }
    const Preferences& preferences = Platform::Get().preferences;
    // A saved streak counts only at the stage where it arose. With stage 120 and 4 failures saved,
    // a run starting at 120 asks for a survival ratio of 0.6; one starting at 121 asks for the
    // full 1.
    if (preferences.GetInt(kBlockStageKey) == currentStage) {
        blockStageMax = currentStage;
        blockCount = preferences.GetInt(kBlockCountKey);
    }
}

bool OfflineRun::Attempt() {
    Player& player = Player::main();
    const std::shared_ptr<Stage> stage = player.GetStage(currentStage);
    const Match match = MeasureUp(*stage);
    currentDateTime = AddSeconds(currentDateTime, SecondsOf(match));
    // An attempt cut short by the end of the absence leaves no reward, no log line and no change
    // to the streak. Play does not count it either.
    if (currentDateTime >= now) return false;

    const double gold = stage->GetMonsterGoldAvg() * Random::Range(kLeastGoldFactor, kMostGoldFactor);
    BattleField::Treasures treasures{std::make_shared<Jewel>(Jewel::Type::Gold, gold)};
    // The survivor check is needed on its own: with everyone dead the margin is 1 divided by the
    // enemy's defence, which could still pass the bar against a weak enemy.
    const bool isWon = match.survivors > 0 && match.margin >= kVictory.After(blockCount);
    if (isWon) {
        blockCount = 0;
        // New ground is only ever broken in person.
        if (currentStage <= player.topClearStage) {
            std::ranges::move(RollRewards(*stage), std::back_inserter(treasures));
            stage->RewardStage();
            if (!stage->bossCodes.empty()) player.AddQuestValue("QuestDayKillBoss", 1);
        }
        Advance();
    } else {
        ++blockCount;
        blockStageMax = stage->level;
    }
    // Reached after a defeat too, so the gold is paid either way. The stage is passed along
    // because Advance may already have changed currentStage.
    GrantAll(treasures, *stage, isWon);
    return true;
}

OfflineRun::Match OfflineRun::MeasureUp(const Stage& stage) {
    const std::shared_ptr<Creature> opponent = MakeOpponent(stage);
    int survivors = 0;
    double offence = 0;
    double speed = 0;
    for (const std::shared_ptr<Creature>& hero : backgroundHeroes) {
        // A defence of 85 against an offence of 100 gives 0.85: the hero falls on a fresh try, but
        // lives after two failures, when the bar is 0.8. The status is set anew for each attempt,
        // so a hero who fell before can stand again.
        const bool survives = Ratio(hero->defencePoint, opponent->offensivePoint) >= kSurvival.After(blockCount);
        hero->status = survives ? Creature::Status::Idle : Creature::Status::Dead;
        if (!survives) continue;
        ++survivors;
        offence += hero->offensivePoint;
        speed += hero->calAbility.moveSpd;
    }
    // Survivors with offences of 300 and 500 average 400; against a defence of 1000 that is a
    // margin of 0.4.
    return {survivors, Ratio(Ratio(offence, survivors), opponent->defencePoint), Ratio(speed, survivors)};
}

// A margin of 2 and a speed of 3 give 90 + 30 + 20 = 140 seconds. Fatigue is added after the cap,
// so late attempts can exceed it: with 150 attempts behind, 5 seconds are added. The speed divides
// the whole sum. A margin of zero makes the quotient infinite, and the cap brings it back to 270.
double OfflineRun::SecondsOf(const Match& match) const {
    const double seconds = kFightSeconds / match.margin + kFixedSeconds + kMarchSeconds / match.moveSpeed;
    const double fatigue = std::max(rewardStageTotal - kFreshAttempts, 0) * kFatigueSeconds;
    return (std::min(seconds, kLongestAttempt) + fatigue) / backFellowSpeed;
}

// MeasureUp must have run for this stage first, since the find rates depend on which copies it
// marked dead. Runes are rolled in a pass of their own, under a separate seed and with a fixed
// party rate instead of the copies' rate.
BattleField::Treasures OfflineRun::RollRewards(const Stage& stage) const {
    const BattleField::Treasures rewards = BattleField::GetRewards(stage);
    Player& player = Player::main();
    Player::DiceWithRandSeed(player.GetRandSeed(BattleField::kBossSeed, stage.level), [&] {
        for (const std::shared_ptr<Treasure>& each : rewards) {
            if (dynamic_cast<Material*>(each.get())) each->Dice(field.GetBattleMaterialFind(&backgroundHeroes));
            if (dynamic_cast<EquipDice*>(each.get())) each->Dice(field.GetBattleEquipFind(&backgroundHeroes));
        }
    });
    Player::DiceWithRandSeed(player.GetRandSeed(BattleField::kRuneSeed, stage.level), [&] {
        for (const std::shared_ptr<Treasure>& each : rewards) {
            if (dynamic_cast<RuneDice*>(each.get())) each->Dice(Treasure::kPartyFind);
        }
    });
    return rewards;
}

void OfflineRun::Advance() {
    Player& player = Player::main();
    ++currentStage;
    if (BattleField::TryWarp(*player.GetStage(currentStage))) ++currentStage;
    // With a top cleared stage of 50, a win at 50 leads to 51, and a warp to 52 is pulled back to
    // 51. Further wins at 51 leave the party there, earning gold.
    currentStage = std::min(currentStage, player.topClearStage + 1);
}

void OfflineRun::Finish() {
    Preferences& preferences = Platform::Get().preferences;
    // After a win there is no streak to carry on, so 0 is stored. The member itself keeps the
    // stage of the last failure, which Summarize still reads.
    preferences.SetInt(kBlockStageKey, blockCount > 0 ? blockStageMax : 0);
    preferences.SetInt(kBlockCountKey, blockCount);
    Summarize();
    TreasureBar::Instance()->UpdateAll();

    Player& player = Player::main();
    // The field must have a stage by now. Only a fellowship stage is replaced by the new one on
    // the field; otherwise just the player's stage moves.
    if (field.stageInfo->IsFellowshipStage()) {
        field.StartStage(player.GetStage(currentStage));
    } else {
        player.MoveStage(currentStage);
    }
    player.AddLog("BackFellow", currentStage - startStage, FormatText("{0}Sec", SecondsBetween(pauseTime, now)), false);
    // Whole hours, rounded down: 7500 seconds are reported as 2.
    const auto hours = std::chrono::floor<std::chrono::hours>(now - pauseTime).count();
    GameManager::LogEvent("BackFellow", std::to_string(hours), std::to_string(rewardStageTotal), rewardStageTotal);
}
