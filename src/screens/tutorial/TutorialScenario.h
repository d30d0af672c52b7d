#pragma once

#include <string>
#include <vector>

#include "screens/tutorial/TutorialManager.h"

/// One scripted tutorial placed in the scene: its lines (the `TutorialLine` nodes below it) and what must hold before
/// it starts. Once played, or passed over, it stores its tag in the preference store and never plays again; a
/// scenario that waits for another's tag follows it.
class TutorialScenario : public Component {
public:
    static constexpr float kConditionSeconds = 0.3f;

    /// The completion flag; a scenario without one never plays.
    std::string tutorialTag;
    /// Another scenario's tag that must be stored first.
    std::string conditionIfCompletedTag;
    /// Paths of scene objects, as for a line's target, that must be inactive or active.
    std::string conditionIfDisabledObject;
    std::string conditionIfEnabledObject;
    bool firstGameOnly = true;
    std::vector<TutorialManager::Line> lines;

    static bool IsCompleted(const std::string& tag);

    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override { StartTask(CheckCondition()); }

private:
    /// Waits for the conditions, then hands the lines to the player.
    Task CheckCondition();
    bool HasConditions() const;
    bool IsWaiting() const;
    void Completed();
};

/// One line of the scenario above it. Attributes: `type`, `startDelay`, `speaker`, `speakerSprite`, `script` (`\n`
/// breaks the line), `scriptDelaySeconds`, `target`, `arrowDirection`.
class TutorialLine : public Component {
public:
    TutorialManager::Line line;

    void Bind(Binder& bind) override;
};
