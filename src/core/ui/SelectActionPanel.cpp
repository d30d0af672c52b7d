/*
 * Gives the template's buttons the actions in order and hides the buttons left over. A tap runs
 * the action and then closes the panel; the back key closes it without running one.
 */
#include "core/ui/SelectActionPanel.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(SelectActionPanel);

void SelectActionPanel::Bind(Binder& bind) {
    bind.Field("buttons", buttons);
    bind.Handler("TouchedCancelButton", &SelectActionPanel::TouchedCancelButton);
}

Handle<SelectActionPanel> SelectActionPanel::Show(const std::vector<Action>& actions) {
    const auto panel = Instantiate<SelectActionPanel>("Prefabs/UI/SelectActionPanel");
    for (size_t i = 0; i < panel->buttons.size(); ++i) {
        panel->buttons[i]->SetVisible(i < actions.size());
        if (i < actions.size()) panel->Offer(*panel->buttons[i], actions[i]);
    }
    return panel;
}

bool SelectActionPanel::OnPressedBackKey() {
    Hide();
    return true;
}

void SelectActionPanel::Offer(Button& button, const Action& action) {
    button.node().GetInChildren<Text>()->SetText(action.label);
    // The listener holds its own copy of `run`, so the caller's list need not outlive `Show`.
    ListenAlways(button.Clicked, [this, run = action.run] {
        if (run) Log::Contain(run);
        // The action may have destroyed the panel itself.
        if (IsAlive()) Hide();
    });
}
