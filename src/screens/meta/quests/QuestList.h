#pragma once

#include "screens/TabbedPage.h"

/// The quest tab: the daily and weekly quests and the attendance board. Opening it counts as the day's login.
class QuestList : public TabbedPage {
public:
    void Bind(Binder& bind) override;
    void TouchedHelp();

protected:
    void OnActivated() override;

private:
    Handle<Node> help;
};
