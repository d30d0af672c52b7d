#pragma once

#include "screens/TabbedPage.h"

/// The page of the equipment tab: its sub-tabs, of which the first is the bag and says how full that is.
class EquipList : public TabbedPage {
public:
    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;
    void OnTabShown() override;

private:
    void UpdateUI();
    void TouchedHelp();

    Handle<Node> help;
};
