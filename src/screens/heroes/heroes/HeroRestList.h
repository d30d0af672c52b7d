#pragma once

#include "screens/heroes/heroes/HeroRowList.h"

/// The rows of the resting heroes, then of those lent to the kingdom.
class HeroRestList : public HeroRowList {
protected:
    void OnActivated() override;

private:
    void UpdateUI();
};
