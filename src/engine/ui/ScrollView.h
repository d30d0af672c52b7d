#pragma once

#include "engine/ui/Graphic.h"

/// A clipped window on its first child, moved by dragging and the wheel. The child hangs from the top left corner; on
/// an axis that scrolls it has its own or its preferred size, on the other it fills the view.
class ScrollView : public UiComponent {
public:
    bool horizontal = false;
    bool vertical = true;

    void Bind(Binder& bind) override;

    Box& Content() const;
    /// How far the content has moved to the left and up, in pixels.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);
    /// From 0 at the left and the bottom to 1 at the right and the top. Content that fits is at (0, 1).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop() { SetOffset({offset.x, 0}); }
    /// Scrolls as little as it can so that a box of its content lies in the view; one larger than the view shows its
    /// top or its left edge.
    void ScrollIntoView(const Box& shown);
    /// Ends the glide that a released drag leaves behind.
    void StopMovement() { velocity = {}; }

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    friend class UiSystem;

    void LateUpdate() override;
    Vec2 Travel() const;
    /// Moves as far as the content allows.
    void MoveTo(Vec2 target);
    void Drag(Vec2 pointerStep);

    Vec2 offset;
    Vec2 velocity;
    Vec2 draggedThisFrame;
    bool isDragged = false;
};
