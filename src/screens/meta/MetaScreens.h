#pragma once

#include "battle/MetaLink.h"
#include "player/ScreensLink.h"

/// Opens the screens that the HUD asks for, and runs the events' rules for the battle.
class MetaScreens : public MetaLink {
public:
    bool Has(Popup popup) const override;
    void Show(Popup popup) override;
    void Hide(Popup popup) override;
    void OpenCristalStore() override;

    std::optional<BuffData> buffdata() override;
    void OnCheckNextEventRewardOpen() override;
    void OnAddEventQuest(const std::string& code, int index) override;
    bool isAtiveAlarm(const std::string& code, int day) override;
    void CheckShowSurvey() override;
};

/// Opens the boxes that the player's rules hand out.
class BoxScreens : public ScreensLink {
public:
    void ShowGradeBox(bool needTopGrade, int baseGrade, std::function<void(int)> paidAction) override;
    void ShowRuneBox(std::function<void()> paidAction) override;
    bool IsAttendenceDebugMode() const override;
};
