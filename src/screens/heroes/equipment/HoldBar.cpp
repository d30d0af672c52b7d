/*
 * Fills an image frame by frame while the pointer is held, and runs the confirm action once when
 * it is full. The stored action doubles as the held flag: releasing drops it, and the bar then
 * drains until it hides itself.
 */
#include "screens/heroes/equipment/HoldBar.h"

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

REGISTER_COMPONENT(HoldBar);

namespace {

constexpr float kFull = 100;
constexpr float kDrainPerFrame = 10;

}  // namespace

void HoldBar::Start(int hundredthsPerFrame, Color color, Image::Fill origin, std::function<void()> confirm) {
    step = hundredthsPerFrame;
    confirmAction = std::move(confirm);
    const auto image = node().Get<Image>();
    image->SetColor(color);
    image->SetFill(origin);
    SetProgress(0);
    SetVisible(true);
}

void HoldBar::Clear() {
    Release();
    SetProgress(0);
    SetVisible(false);
}

void HoldBar::SetProgress(float value) {
    hundredths = value;
    node().Get<Image>()->SetFillAmount(hundredths / kFull);
}

void HoldBar::Update() {
    if (!Input::Get().IsPointerHeld()) Release();
    if (!IsHeld()) {
        SetProgress(hundredths - kDrainPerFrame);
        // From 35 the bar goes 25, 15, 5, -5; `Clear` brings the last value back to 0.
        if (hundredths <= 0) Clear();
        return;
    }
    SetProgress(hundredths + static_cast<float>(step) * Time::Scale());
    if (hundredths < kFull) return;

    // Copied first because `Clear` drops the stored action. Running it last also lets it start the
    // bar anew without being cleared again.
    const auto confirm = confirmAction;
    Clear();
    // The press has been used up: letting go must not be a click as well.
    UiSystem::Get().CancelClick();
    confirm();
}
