#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

/// A pooled toast that floats up and goes.
class NotificationPanel : public Component {
public:
    /// Shows the text at a canvas point after `delay` seconds of game time.
    static Handle<NotificationPanel> Create(std::string text, Vec2 position, float delay = 0);

    void Bind(Binder& bind) override;

protected:
    void OnDeactivated() override;

private:
    Task Run(float delay);

    Handle<Node> background;
    Handle<Text> titleText;
};
