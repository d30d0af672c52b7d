#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class Button;

/// A popup that offers a few actions and runs the one that is tapped.
class SelectActionPanel : public Component, public IPressedBackKey {
public:
    struct Action {
        std::string label;
        std::function<void()> run;
    };

    /// Actions beyond the template's buttons are not offered.
    static Handle<SelectActionPanel> Show(const std::vector<Action>& actions);

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    void TouchedCancelButton() { Hide(); }
    void Hide() { node().Destroy(); }

private:
    void Offer(Button& button, const Action& action);

    std::vector<Handle<Button>> buttons;
};
