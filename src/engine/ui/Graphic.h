#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Box.h"

class DrawList;

/// Base of components that need a `Box` on their node; attaching one adds it.
class UiComponent : public Component {
protected:
    void OnAttached() override;
};

/// What a box shows, behind its children. A node has one at most.
class Graphic : public UiComponent {
public:
    void Bind(Binder& bind) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }
    /// Draws into `box().LocalRect()`. `tint` comes from the groups, poses and controls above it.
    virtual void Draw(DrawList& list, const Matrix& toCanvas, Color tint) const = 0;

protected:
    void OnAttached() override;

    Color color;
};
