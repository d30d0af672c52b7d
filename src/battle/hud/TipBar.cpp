/*
 * Runs an endless loop that slides one random tip at a time in from the right, rests it and slides
 * it out to the left. Each step goes through PlaceText, which also decides whether strip and tip
 * are drawn at that moment.
 */
#include "battle/hud/TipBar.h"

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/TipBase.h"

REGISTER_COMPONENT(TipBar);

namespace {

constexpr float kPauseSeconds = 3;
constexpr float kLeadInSeconds = 0.1f;
constexpr float kRestSeconds = 5;
constexpr float kStepSeconds = 1.0f / 30;
constexpr float kRestingX = 10;
// The steps that it takes to cross the strip.
constexpr float kStepsIn = 10;
constexpr float kStepsOut = 90;

}  // namespace

void TipBar::Bind(Binder& bind) {
    bind.Field("background", background);
    bind.Field("tipText", tipText);
}

void TipBar::OnActivated() {
    StartTask(ScrollTips());
}

void TipBar::PlaceText(float x) {
    tipText->box().SetAnchoredPosition({x, 0});
    // A popup over the strip would let the tip show through its gaps and margins.
    const bool shown = !tipText->GetText().empty() && !Canvas::FindFrontmost(IPressedBackKey::kTag);
    background->SetEnabled(shown);
    tipText->SetEnabled(shown);
}

Task TipBar::ScrollTips() {
    for (;;) {
        background->SetEnabled(false);
        co_await Seconds{kPauseSeconds};
        // Read anew for each tip, so a resized strip changes the step length from the next tip on.
        const float width = box().Size().x;
        tipText->SetText(TipBase::GetRandomTip());
        PlaceText(width);
        co_await Seconds{kLeadInSeconds};

        // With a width of 600 the step is 60: x runs from 540 down to 60, and the rest then starts
        // at 10.
        for (float x = width - width / kStepsIn; x > kRestingX; x -= width / kStepsIn) {
            PlaceText(x);
            co_await Seconds{kStepSeconds};
        }
        // Placing the text again at each step, instead of one long wait, lets a popup that opens
        // or closes meanwhile hide or show the tip.
        for (float rest = 0; rest < kRestSeconds; rest += kStepSeconds) {
            PlaceText(kRestingX);
            co_await Seconds{kStepSeconds};
        }

        const float end = -tipText->box().Size().x;
        for (float x = kRestingX; x > end;) {
            x -= width / kStepsOut;
            PlaceText(x);
            co_await Seconds{kStepSeconds};
        }
    }
}
