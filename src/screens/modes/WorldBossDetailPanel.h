#pragma once

#include <functional>
#include <memory>

#include "core/framework/SceneSingleton.h"

class BuyButton;
class Button;
class Image;
class Text;
class WorldBossResultPanel;
inline namespace Datas {
class Stage;
class WorldBossInfo;
}  // namespace Datas

/// The panel of one world boss gate over the dungeon page: the player's points, the two rewards with the chance to
/// win the treasure, the paid entry that the server must accept first, and the report of each fight's kills. It stays
/// active during the fight, which is how the fight's end reaches it.
class WorldBossDetailPanel : public SceneSingleton<WorldBossDetailPanel> {
public:
    void Bind(Binder& bind) override;

    void Show(std::shared_ptr<WorldBossInfo> info);
    void Hide();

    void UpdateUI();
    void UpdateQuick();
    void UpdateRankDatas();
    /// The action hears whether the server let the player in.
    void EnterBattle(std::function<void(bool)> enteredAction);
    void Complete(double killRate);
    void UpdateDataLoop();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void ShowPoints();
    void ShowChallengeReward();
    void ShowCompletionReward();
    void ShowButtons();
    void AskEntry();
    void StartedBattle(int errorCode);
    void EndedStage(const std::shared_ptr<Stage>& stage, bool isVictory);
    Task RefreshDuringTally();
    void TouchedRankListButton();
    void TouchedRewardButton();

    Handle<Text> title;
    Handle<Text> timeText;
    Handle<Text> finderText;
    Handle<Text> userNameText;
    Handle<Text> pointText;
    Handle<Text> progressText;
    Handle<BuyButton> battleButton;
    /// The price button's caption.
    Handle<Text> battleButtonText;
    Handle<Node> rankListButton;
    Handle<Image> challengeRewardIcon;
    Handle<Text> challengeRewardText;
    Handle<Image> completionRewardIcon;
    Handle<Text> completionRewardText;
    Handle<Button> rewardButton;
    Handle<Text> rewardButtonText;
    Handle<WorldBossResultPanel> resultPanel;
    std::shared_ptr<WorldBossInfo> worldBossInfo;
};
