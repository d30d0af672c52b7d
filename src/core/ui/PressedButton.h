#pragma once

#include "engine/scene/Component.h"

class PointerArea;

/// Turns the button on its node into one that fires while it is held: once after `firstPressedTime` and, if it
/// `isRepeatable`, ever faster from then on. A shorter press is a click. Signals: `onHold`, `onTap`.
class PressedButton : public Component {
public:
    Event<> PressedEvent;
    Event<> ClickEvent;
    bool isRepeatable = false;
    float firstPressedTime = 0.2f;

    void Bind(Binder& bind) override;

    Handle<PointerArea> targetButton() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override { StopHolding(); }

private:
    void FixedUpdate() override;
    void OnPointerDown();
    void OnClicked();
    void StopHolding() { nextClickTime = 0; }

    float nextClickTime = 0;
    float remainTime = 0;
    int eventCount = 0;
};
