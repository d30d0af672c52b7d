/*
 * Fades the node's image over half a second by game time. Both directions first set the starting
 * state through `Cover` and then run the same `Fade` task.
 */
#include "core/ui/FadeInOutPanel.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(FadeInOutPanel);

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr float kOpaque = 1;
constexpr float kClear = 0;

}  // namespace

void FadeInOutPanel::FadeInReady() {
    Cover(kOpaque);
}

void FadeInOutPanel::FadeIn(std::function<void()> fadeEndEvent) {
    Cover(kOpaque);
    StartTask(Fade(kOpaque, kClear, std::move(fadeEndEvent)));
}

void FadeInOutPanel::FadeOut(std::function<void()> fadeEndEvent) {
    Cover(kClear);
    StartTask(Fade(kClear, kOpaque, std::move(fadeEndEvent)));
}

void FadeInOutPanel::Cover(float alpha) {
    // An older fade would go on writing its own alpha. Once stopped, it never reaches its end
    // event.
    StopAllTasks();
    SetVisible(true);
    node().Get<Image>()->SetAlpha(alpha);
}

Task FadeInOutPanel::Fade(float from, float to, std::function<void()> fadeEndEvent) {
    const Handle<Image> fadeImage = node().Get<Image>();
    const double start = Time::Now();
    for (float share = 0; share < 1;) {
        co_await NextFrame{};
        // After 0.25 s the share is 0.5. The cap makes the last step land exactly on `to`.
        share = std::min(static_cast<float>((Time::Now() - start) / kFadeSeconds), 1.f);
        fadeImage->SetAlpha(std::lerp(from, to, share));
    }
    // Comes before the event, so that a fade started by the event is not hidden again.
    SetVisible(to == kOpaque);
    if (fadeEndEvent) fadeEndEvent();
}
