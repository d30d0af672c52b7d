#pragma once

#include <memory>
#include <vector>

#include "core/framework/SceneSingleton.h"

class BuyButton;
class Grid;
class SimpleHeroItem;
class Text;
inline namespace Datas {
class Stage;
}

/// The panel under the field during every side fight that is not a duel: who fights, how many enemies are left, what
/// a win pays, the paid revive of a beaten party and the way back to the expedition.
class DungeonDetailPanel : public SceneSingleton<DungeonDetailPanel> {
public:
    void Bind(Binder& bind) override;

    void Show(std::shared_ptr<Stage> shownStage);
    void Hide();

    void UpdateUI();
    void UpdateKillUI();
    void UpdateButtons();
    void TouchedCloseButton();

protected:
    void OnActivated() override;

private:
    /// Lays the party out for the kind of fight.
    void ArrangeFor(const Stage& shownStage);
    void ShowHeroes();
    void AskRevive();
    /// Whether a revive would bring the party back now; only then is it paid.
    bool CanRevive() const;
    void Revive();
    /// The ended stage is left only once its chest has been opened.
    void LeaveEndedStage();

    std::vector<Handle<SimpleHeroItem>> heroItems;
    Handle<Text> title;
    Handle<Text> monsterKillText;
    Handle<Text> monsterRemainText;
    Handle<Text> rewardText;
    Handle<Text> descriptionText;
    Handle<BuyButton> retryButton;
    Handle<Node> closeButton;
    Handle<Node> monsterPanel;
    /// The counters, the reward and the revive, none of which a world boss fight has.
    Handle<Node> sidePanel;
    Handle<Grid> allyLayoutGroup;
    std::shared_ptr<Stage> stage;
};
