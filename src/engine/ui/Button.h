#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

/// Takes the presses on its box, except where a control or blocking box in front of it does.
/// Signals: `onPress`, `onRelease`, `onExit`, `onClick`.
class PointerArea : public UiComponent {
public:
    // These three are raised even while the area is not interactable.
    Event<> Pressed;
    /// Ends every press, wherever the pointer is by then.
    Event<> Released;
    /// The held pointer has left the box or begun to drag a scroll view; no click follows.
    Event<> Exited;
    /// Follows `Released` when the pointer never left.
    Event<> Clicked;

    void Bind(Binder& bind) override;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsHeld() const { return isHeld; }
    /// What a tap does; nothing while it is not interactable.
    virtual void Click();
    /// Lets a control change how it and its descendants are drawn.
    virtual void Restyle(Matrix& /*toCanvas*/, Color& /*tint*/) const {}

protected:
    void OnAttached() override;
    virtual void OnInteractableChanged() {}

private:
    friend class UiSystem;
    bool interactable = true;
    bool isHeld = false;
};

/// A control that sinks while it is held and greys when it cannot be used.
class Button : public PointerArea {
public:
    void Bind(Binder& bind) override;
    void Restyle(Matrix& toCanvas, Color& tint) const override;

    /// Looks unusable but still takes taps, so that it can say why.
    void SetDimmed(bool dimmed);

protected:
    void OnCreated() override;
    void OnInteractableChanged() override;

private:
    bool LooksDisabled() const { return isDimmed || !IsInteractable(); }

    /// Shown by the node's `Image` while it looks unusable.
    Sprite disabledSprite;
    Sprite usableSprite;
    Color disabledTint{0.7f, 0.7f, 0.75f, 1};
    float sink = 3;
    bool isDimmed = false;
};
