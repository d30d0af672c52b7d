#pragma once

#include "screens/heroes/heroes/HeroRowList.h"

class Toggle;

/// The party's rows, and the choice of how many stat points one purchase buys.
class HeroBattleList : public HeroRowList {
public:
    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;

private:
    void UpdateUI();

    /// For 1, 10 and 100 points.
    std::vector<Handle<Toggle>> gapToggles;
};
