#pragma once

#include <functional>

#include "engine/base/Link.h"

/// What the player's rules need of the screens above them.
class ScreensLink : public Link<ScreensLink> {
public:
    /// Rolls a grade box and saves before showing it. `paidAction` gets the best grade, as part of that save.
    virtual void ShowGradeBox(bool /*needTopGrade*/, int /*baseGrade*/, std::function<void(int)> /*paidAction*/) {}
    /// The same for a rune box.
    virtual void ShowRuneBox(std::function<void()> /*paidAction*/) {}
    /// While the developer panel has it on, an attendance day lasts one minute.
    virtual bool IsAttendenceDebugMode() const { return false; }
};
