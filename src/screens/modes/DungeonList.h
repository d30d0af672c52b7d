#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Toggle;

/// The page of the dungeon tab: its sub-tabs and the help for the one in front.
class DungeonList : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    void OnToggleStateChanged(bool on);
    void TouchedHelp();

    std::vector<Handle<Toggle>> tabs;
    Handle<Toggle> materialTab;
    Handle<Node> help;
};
