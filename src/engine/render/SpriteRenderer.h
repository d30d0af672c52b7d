#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/render/Renderable.h"

/// Shows a picture on the field with its pivot on the node. Templates call it `Sprite`.
class SpriteRenderer : public Renderable {
public:
    Sprite sprite;
    Color color;
    /// When not clear, a rim of this colour is drawn behind all parts of the sorting group.
    Color outline = Color::Clear();
    /// Painted over the picture's shape. Unlike `color`, it can lighten.
    Color wash = Color::Clear();
    /// For a figure that will be hit: its washed silhouette is made ahead while it has no wash.
    bool foreseesWash = false;

    void Bind(Binder& bind) override;
    void Draw(DrawList& list, const Matrix& toCanvas, float alpha) const override;
    bool HasRim() const override { return outline.a > 0; }
    void DrawRim(DrawList& list, const Matrix& toCanvas, float alpha) const override;
    /// The picture's rectangle in the node's space, in world units.
    Rect LocalBounds() const;
};
