#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Toggle;

/// Opens the first of its tabs whenever it is shown, and closes them all when it is hidden.
class TabManagement : public Component {
public:
    std::vector<Handle<Toggle>> mainTabs;

    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};
