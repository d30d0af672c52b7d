#pragma once

#include "screens/TabbedPage.h"

/// The tabs of the hero page: the party, the bench and the hire store. The bench has one only while somebody is on it.
class HeroList : public TabbedPage {
protected:
    void OnActivated() override;

private:
    void UpdateUI();
};
