#pragma once

#include "engine/scene/Component.h"

/// Removes its node `delaySeconds` of game time after each activation.
class AutoDestroy : public Component {
public:
    float delaySeconds = 0;
    /// The node goes back to its pool instead of being destroyed.
    bool isAPS = false;

    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;
};
