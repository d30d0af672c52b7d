/*
 * Fades a black sprite in and out over the camera's view. The public fades stop the running task
 * and start Fade, which changes the alpha in timed steps, switches the renderer and then calls
 * back. The sprite's colour holds the state between fades, so a new one goes on from the alpha the
 * last one reached.
 */
#include "battle/field/FadeControl.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(FadeControl);

namespace {

constexpr float kStepSeconds = 0.03f;
/// Keeps the rounding of the summed steps from costing one more.
constexpr float kAlphaTolerance = 1e-4f;
/// The layer reaches beyond the view, so that a shaking camera finds no edge.
constexpr float kOversize = 1.5f;

}  // namespace

void FadeControl::Bind(Binder& bind) {
    bind.Value("seconds", seconds);
}

void FadeControl::OnCreated() {
    spriteRenderer = node().Get<SpriteRenderer>();
    const Rect picture = spriteRenderer->LocalBounds();
    const Vec2 view = Camera::Main()->viewSize;
    node().SetLocalScale(Vec2{view.x / picture.width, view.y / picture.height} * kOversize);
}

void FadeControl::LateUpdate() {
    node().SetPosition(Camera::Main()->node().Position());
}

void FadeControl::FadeOut(Callback fadeEndEvent) {
    fadeTask.Stop();
    fadeTask = StartTask(Fade(true, std::move(fadeEndEvent)));
}

void FadeControl::FadeIn(Callback fadeEndEvent) {
    fadeTask.Stop();
    fadeTask = StartTask(Fade(false, std::move(fadeEndEvent)));
}

void FadeControl::FadeInBlack(Callback fadeEndEvent) {
    // Has to come first, because Fade reads its starting alpha from this colour.
    spriteRenderer->color = Color::Black();
    FadeIn(std::move(fadeEndEvent));
}

void FadeControl::StopFade(bool withDisable) {
    fadeTask.Stop();
    if (withDisable) spriteRenderer->SetEnabled(false);
}

// A disabled renderer counts as clear, whatever alpha its colour still holds.
float FadeControl::Opacity() const {
    return spriteRenderer->IsEnabled() ? spriteRenderer->color.a : 0;
}

Task FadeControl::Fade(bool toBlack, Callback fadeEndEvent) {
    // With 0.3 seconds each step is 0.1, so a full fade takes ten steps and one from 0.4 to black
    // takes six.
    const float step = (toBlack ? kStepSeconds : -kStepSeconds) / seconds;
    float alpha = spriteRenderer->color.a;
    spriteRenderer->SetEnabled(true);
    do {
        // Waiting comes before the first test, so even a fade already at its goal calls back
        // later, not from within FadeOut or FadeIn.
        co_await Seconds{kStepSeconds};
        alpha = std::clamp(alpha + step, 0.f, 1.f);
        spriteRenderer->color = Color::Black().WithAlpha(alpha);
    } while (toBlack ? alpha < 1 - kAlphaTolerance : alpha > kAlphaTolerance);
    spriteRenderer->SetEnabled(toBlack);
    if (fadeEndEvent) fadeEndEvent();
}
