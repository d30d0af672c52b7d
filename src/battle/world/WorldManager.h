#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/framework/SceneSingleton.h"

class BattleField;
class FadeInOutPanel;

/// Runs the world scene: it starts the expedition, keeps the periodic jobs going, saves on
/// leaving for the background, and ends a run by the return to town or the account reset. The implementation is split
/// by topic into the files WorldManager*.cpp.
class WorldManager : public SceneSingleton<WorldManager> {
public:
    /// A longer absence is played out as an offline run.
    static constexpr double kOfflineSeconds = 300;

    void Bind(Binder& bind) override;

    static void LogoutAndGoIntro();
    static bool CheckExistPopup();

    // Ending a run. A `stage` of 0 is the player's current one; rewards are hero scrolls.
    void ReturnGame(int multiple);
    void ResetGame();
    static double GetOriReturnRewardCount(int stage);
    static double GetHeroReturnRewardCount(double oriReturnReward);
    static double GetKingdomReturnRewardCount(double oriReturnReward);
    static double GetReturnRewardCount(int stage, int multiple);

    // Potions
    /// The time left of a potion of the other kind is kept, at the new rates.
    static void AddSuperPotion(float time, bool isSuper);
    static float GetPotionPower(bool isSuper);
    static float GetPotionSpeed(bool isSuper);
    static bool IsActivePotion(bool isSuper);

    // Reports to the game services, for accounts that are signed in to them.
    void UpdateTopStageLeaderboard();
    void UpdateStackStageLeaderboard();
    void UpdatePvpStreakLeaderboard(int winStreak);
    static void UpdateTopStageArchivement();
    static void UpdateFellowshipCountArchivement();
    static void UpdateHeroLevelArchivement();
    static void UpdateHeroGradeCountArchivement();
    static void UpdateEquipGradeCountArchivement();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    using Job = void (WorldManager::*)();

    Task StartGame();
    void OnFadedIn();
    /// Runs the job at every interval at which the game is being played.
    Task Repeat(Job job, float interval);
    void Tick();
    static void PassTime();
    static void CountDownPotion();
    void TakeNotification();
    void RefreshDatas();

    void OnBackgroundChanged(bool isBackground);
    void OnQuitting();
    /// The save that follows may be the last, so it has to hold the loot that is still in the air.
    void PrepareToLeave();

    void QueueScore(const std::string& leaderboard, int64_t score);
    void ReportScores();
    static std::string MakeScoreId(const std::string& id) { return id; }

    Handle<FadeInOutPanel> fadeInOutPanel;
    Handle<BattleField> battleField;

    /// The jobs rest before the battle begins, in the background, and while the clock is being set afterwards.
    bool pauseStatus = true;
    bool isOfflineRunPending = false;
    std::map<std::string, int64_t> socialReportScores;
};
