#pragma once

#include "screens/TabbedPage.h"

/// The page of the dungeon tab: the hidden dungeons, the weekday dungeons and the materials, with the help for the
/// one in front.
class DungeonList : public TabbedPage {
public:
    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;

private:
    void TouchedHelp();

    Handle<Node> help;
};
