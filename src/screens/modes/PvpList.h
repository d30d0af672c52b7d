#pragma once

#include "screens/TabbedPage.h"

/// The page of the arena tab: the league of the season and the sky tower, each a `PvpBattlePanel`.
class PvpList : public TabbedPage {
protected:
    void OnActivated() override;
};
