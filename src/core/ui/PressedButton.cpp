/*
 * Turns pointer events into holds and taps. A press starts a countdown that `FixedUpdate` runs
 * down, and release or exit stops it. `nextClickTime` is both the current interval and the sign of
 * a running hold, so a `firstPressedTime` of 0 leaves taps alone.
 */
#include "core/ui/PressedButton.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(PressedButton);

namespace {

// Taken off the interval at each repeat: after a first wait of 0.2 come 0.18, 0.16 and so on, down
// to 0.03.
constexpr float kSpeedUpSeconds = 0.02f;
constexpr float kShortestInterval = 0.03f;

}  // namespace

void PressedButton::Bind(Binder& bind) {
    bind.Value("isRepeatable", isRepeatable);
    bind.Value("firstPressedTime", firstPressedTime);
    bind.Signal("onHold", PressedEvent);
    bind.Signal("onTap", ClickEvent);
}

Handle<PointerArea> PressedButton::targetButton() const {
    return node().Get<PointerArea>();
}

void PressedButton::OnActivated() {
    PointerArea& button = *targetButton();
    Listen(button.Pressed, &PressedButton::OnPointerDown);
    Listen(button.Released, &PressedButton::StopHolding);
    Listen(button.Exited, &PressedButton::StopHolding);
    Listen(button.Clicked, &PressedButton::OnClicked);
}

void PressedButton::OnPointerDown() {
    eventCount = 0;
    nextClickTime = remainTime = firstPressedTime;
}

void PressedButton::OnClicked() {
    // A hold that has fired does not count as a tap as well.
    if (eventCount == 0) ClickEvent();
}

void PressedButton::FixedUpdate() {
    if (nextClickTime <= 0) return;
    remainTime -= Time::kFixedStep;
    if (remainTime > 0) return;
    if (!targetButton()->IsInteractable()) return StopHolding();

    // Set first, since a listener may end the hold by hiding the button.
    nextClickTime = remainTime = isRepeatable ? std::max(nextClickTime - kSpeedUpSeconds, kShortestInterval) : 0;
    ++eventCount;
    PressedEvent();
}
