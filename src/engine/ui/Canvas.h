#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

/// The root of a tree of boxes, as large as the screen. Canvases are drawn over the field by `order`; of two with the
/// same order the one activated later is in front. Within one, later nodes are in front.
class Canvas : public UiComponent {
public:
    int order = 0;

    void Bind(Binder& bind) override;

    static void DrawAll(DrawList& list);
    /// The frontmost node that takes a tap at a canvas point, or null.
    static Handle<Node> HitTest(Vec2 point);
    /// The frontmost active UI node with that tag, or null.
    static Handle<Node> FindFrontmost(std::string_view tag);

    struct VisibleNode {
        Handle<Node> node;
        /// What the clips and the screen's edges leave of its box.
        Rect rect;
    };
    /// Every box that is active, not faded out and at least partly in view, back to front.
    static std::vector<VisibleNode> VisibleNodes();

protected:
    void OnAttached() override;
    void OnActivated() override;
    void OnDeactivated() override;
};

/// Fades everything below it and can switch its input off.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    /// While false, taps pass through.
    bool takesInput = true;

    void Bind(Binder& bind) override;

protected:
    void OnAttached() override;
};
