#pragma once

#include <optional>

#include "engine/scene/Component.h"

class CanvasGroup;
class Graphic;
class LayoutGroup;
class PointerArea;

/// The rectangle of a UI node. Inside a `Row`, `Column` or `Grid` the group places it; elsewhere its anchors do.
/// Changes are laid out before the frame is drawn, or at once by `LayoutNow`. Templates call a bare one `Panel`.
class Box : public Component {
public:
    /// Shares of the parent's rectangle; where they differ on an axis, the box stretches between them.
    struct Anchors {
        Vec2 min;
        Vec2 max;
    };
    /// Neither given nor fitted, a length follows from the anchors or the group.
    struct Length {
        std::optional<float> pixels;
        bool fits = false;
    };

    /// Stops taps from reaching what lies behind it. Controls always do.
    bool blocks = false;
    /// Hides, and makes untouchable, whatever of its descendants lies outside it.
    bool clips = false;
    /// Drawn with its descendants into a texture of its own and shown from there while it looks the same, where that
    /// gives the same picture: see `DrawList::BeginLayer`.
    bool isLayer = false;
    /// Narrows the touchable area: given a point in the node's space, says whether it counts.
    std::function<bool(Vec2)> hitShape;

    void Bind(Binder& bind) override;

    /// Lays out what is waiting first, as `CanvasRect` does. An inactive box knows only the lengths that were given.
    Vec2 Size() const;
    /// Fixes the size on an axis; in a group it is the preferred size.
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    void SetSize(Vec2 value);
    /// The pivot's distance from the anchor.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// Moves the box so that its pivot lies on a canvas point.
    void SetCanvasPosition(Vec2 point);
    void SetAnchors(Vec2 min, Vec2 max);
    /// The share of its own rectangle that sits on the node's position.
    Vec2 Pivot() const { return pivot.value_or(anchors ? (anchors->min + anchors->max) / 2 : Vec2{0.5f, 0.5f}); }
    void SetPivot(Vec2 value);

    Rect LocalRect() const { return {-Pivot().x * size.x, -Pivot().y * size.y, size.x, size.y}; }
    Rect CanvasRect() const;

    /// Lays out everything that is waiting, so that sizes and positions can be read.
    static void LayoutNow();
    /// To be called when what the box would like to measure has changed.
    void MarkDirty();

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class LayoutGroup;
    friend class Node;
    friend class PointerArea;
    friend class UiWalk;

    void OnAttached() override;
    void OnActivated() override;
    void SetLength(int axis, float length);
    void Queue();
    /// To be called when its own size, anchors, place among its siblings or presence has changed.
    void Reflow();
    Box* ParentBox() const;
    bool IsInGroup() const;
    bool Stretches(int axis) const;
    bool FitsContent() const;

    /// The size it asks for on an axis, without its margin; a height may depend on the width that it gets.
    float Measure(int axis, float width) const;
    float MeasureContent(int axis, float width) const;
    float MeasureContentAfresh(int axis, float width) const;
    float Limit(int axis, float length) const;
    void PlaceByAnchors();
    void Place(const Rect& inParent);
    void ArrangeChildren();

    std::optional<Anchors> anchors;
    std::optional<Vec2> pivot;
    Vec2 anchoredPosition;
    Insets margin;
    Length length[2];
    Vec2 minSize;
    Vec2 maxSize{1e9f, 1e9f};
    float grow = 0;
    bool floats = false;

    Vec2 size;
    Graphic* graphic = nullptr;
    LayoutGroup* group = nullptr;
    CanvasGroup* fade = nullptr;
    PointerArea* control = nullptr;
    bool isCanvas = false;
    bool isQueued = false;
    bool needsArranging = true;
    mutable std::optional<float> contentLength[2];
    /// The width for which `contentLength[1]` was measured.
    mutable float measuredWidth = 0;
};
