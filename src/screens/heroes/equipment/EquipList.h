#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Toggle;

/// The page of the equipment tab: its sub-tabs, of which the first is the bag and says how full that is.
class EquipList : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    void UpdateUI();
    void OnToggleStateChanged(bool state);
    void TouchedHelp();

    std::vector<Handle<Toggle>> tabs;
    Handle<Node> help;
};
