#pragma once

#include <memory>

#include "core/framework/SceneSingleton.h"

class Animator;
class Button;
class PvpPlayerPanel;
class Text;
inline namespace Datas {
class Stage;
}

/// The panel under the field during a fight against another player's party: both record cards, and the way back to
/// the expedition, which during the fight counts as a defeat.
class PvpDetailPanel : public SceneSingleton<PvpDetailPanel> {
public:
    void Bind(Binder& bind) override;

    void Show(std::shared_ptr<Stage> shownStage);
    void Hide();
    void UpdateUI();
    void TouchedCloseButton();

private:
    Handle<PvpPlayerPanel> allyPanel;
    Handle<PvpPlayerPanel> enemyPanel;
    Handle<Button> closeButton;
    Handle<Text> title;
    Handle<Animator> animator;
    std::shared_ptr<Stage> stage;
};
