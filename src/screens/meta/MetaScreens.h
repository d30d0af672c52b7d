#pragma once

#include "battle/MetaLink.h"
#include "player/ScreensLink.h"

/// Opens the screens that the HUD asks for.
class MetaScreens : public MetaLink {
public:
    bool Has(Popup popup) const override { return popup == Popup::EquipBook || popup == Popup::Settings; }
    void Show(Popup popup) override;
    void Hide(Popup popup) override;
    void OpenCristalStore() override;
    void CheckShowSurvey() override;
};

/// Opens the boxes that the player's rules hand out.
class BoxScreens : public ScreensLink {
public:
    void ShowGradeBox(bool needTopGrade, int baseGrade, std::function<void(int)> paidAction) override;
    void ShowRuneBox(std::function<void()> paidAction) override;
};
