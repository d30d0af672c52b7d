#pragma once

#include "screens/TabbedPage.h"

/// The page of the dungeon tab: its sub-tabs and the help for the one in front.
class DungeonList : public TabbedPage {
public:
    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;

private:
    void TouchedHelp();

    Handle<Toggle> materialTab;
    Handle<Node> help;
};
