/*
 * Keeps a control's look in step with whether it can be used. Changes of `interactable` and of
 * dimming both lead to `OnInteractableChanged`, which swaps the image's sprite, while `Restyle`
 * derives tint and offset from the current state on each drawing walk and stores nothing.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(PointerArea);
REGISTER_COMPONENT(Button);

void PointerArea::OnAttached() {
    UiComponent::OnAttached();
    box().control = this;
}

void PointerArea::Bind(Binder& bind) {
    bind.Value("interactable", interactable);
    bind.Signal("onPress", Pressed);
    bind.Signal("onRelease", Released);
    bind.Signal("onExit", Exited);
    bind.Signal("onClick", Clicked);
}

void PointerArea::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) OnInteractableChanged();
}

void PointerArea::Click() {
    if (interactable) Clicked();
}

void Button::Bind(Binder& bind) {
    PointerArea::Bind(bind);
    bind.Value("disabledSprite", disabledSprite);
    bind.Value("disabledTint", disabledTint);
    bind.Value("sink", sink);
}

void Button::OnCreated() {
    OnInteractableChanged();
}

void Button::SetDimmed(bool dimmed) {
    if (std::exchange(isDimmed, dimmed) != dimmed) OnInteractableChanged();
}

void Button::OnInteractableChanged() {
    Image* image = disabledSprite ? node().Peek<Image>() : nullptr;
    if (!image) return;
    // Any sprite other than the disabled one is taken as the usable look, so one set meanwhile is
    // kept and a repeated call does not lose it.
    if (image->GetSprite() != disabledSprite) usableSprite = image->GetSprite();
    image->SetSprite(LooksDisabled() ? disabledSprite : usableSprite);
}

void Button::Restyle(Matrix& toCanvas, Color& tint) const {
    constexpr Color kHeldTint{0.85f, 0.85f, 0.85f, 1};
    if (LooksDisabled()) tint = tint * disabledTint;
    // A `sink` of 0 turns off the held tint too.
    if (!IsHeld() || !IsInteractable() || sink == 0) return;
    toCanvas.origin.y -= sink;
    tint = tint * kHeldTint;
}
