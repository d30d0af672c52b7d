// Leaderboards and achievements.

#include <algorithm>

#include "battle/world/WorldManager.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/Settings.h"
#include "model/Creature.h"
#include "model/Equip.h"
#include "platform/Platform.h"
#include "player/Player.h"

namespace {

constexpr double kAchieved = 100;
constexpr int kStageGoal = 1000;
constexpr int kFellowshipGoal = 100;
constexpr int kHeroLevelGoal = 1000;
constexpr int kTopGrade = 6;
constexpr int kTopHeroGoal = 4;
constexpr int kTopEquipGoal = 10;

// Guests and debug mode are kept out of both leaderboards and achievements, since scores are
// queued and achievements sent only past this check.
bool CanReport() {
    return AccountManager::Instance()->IsSocialLogin() && !GameManager::isDebug();
}

// Keeps no record of what was sent, so each call with the goal met reports it again. The name is
// looked up in the settings only once a report is really due.
void ReportIf(bool isAchieved, const std::string& achievement) {
    if (!isAchieved || !CanReport()) return;
    Platform::Get().gameServices->ReportProgress(Settings::Get().achievements.at(achievement), kAchieved, nullptr);
}

}  // namespace

// Holds one score for each leaderboard id, and the latest wins even when it is lower: 7 queued
// after 9 sends 7. Nothing goes out until `ReportScores`.
void WorldManager::QueueScore(const std::string& leaderboard, int64_t score) {
    if (CanReport()) socialReportScores[Settings::Get().leaderboards.at(leaderboard)] = score;
}

void WorldManager::ReportScores() {
    // The exchange empties the queue before the first send, so a score queued during the loop
    // waits for the next call instead of changing the map being walked.
    for (const auto& [id, score] : std::exchange(socialReportScores, {})) {
        Platform::Get().gameServices->ReportScore(MakeScoreId(id), score, nullptr);
    }
}

void WorldManager::UpdateTopStageLeaderboard() {
    QueueScore("topStage", Player::main().topClearStage);
}

void WorldManager::UpdateStackStageLeaderboard() {
    QueueScore("stackedStages", Player::main().stackedStageCount);
}

void WorldManager::UpdatePvpStreakLeaderboard(int winStreak) {
    QueueScore("pvpWinStreak", winStreak);
}

void WorldManager::UpdateTopStageArchivement() {
    ReportIf(Player::main().topClearStage >= kStageGoal, "topStage");
}

void WorldManager::UpdateFellowshipCountArchivement() {
    ReportIf(Player::main().fellowshipCount >= kFellowshipGoal, "fellowshipCount");
}

void WorldManager::UpdateHeroLevelArchivement() {
    const auto isHigh = [](const auto& hero) { return hero->level >= kHeroLevelGoal; };
    ReportIf(std::ranges::any_of(Player::main().heroes, isHigh), "heroLevel");
}

void WorldManager::UpdateHeroGradeCountArchivement() {
    // A grade above 6 counts too, so grades 6, 6, 7 and 5 give three top heroes, one short of the
    // goal.
    const auto isTop = [](const auto& hero) { return hero->grade >= kTopGrade; };
    ReportIf(std::ranges::count_if(Player::main().heroes, isTop) >= kTopHeroGoal, "heroGrades");
}

void WorldManager::UpdateEquipGradeCountArchivement() {
    const auto isTop = [](const auto& equip) { return equip->equipBase()->grade >= kTopGrade; };
    ReportIf(std::ranges::count_if(Player::main().equips, isTop) >= kTopEquipGoal, "equipGrades");
}
