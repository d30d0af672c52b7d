/*
 * Draws a sprite in its colour and, while `wash` has any opacity, its silhouette on top. The
 * outline is drawn separately by `DrawRim`, and every part fades with the sprite's own opacity and
 * that of the poses above.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/Binder.h"

namespace {

constexpr float kRimPixels = 3;
/// The thinnest rim gives the picture's silhouette.
constexpr float kWashRimPixels = 0.1f;

[[maybe_unused]] const bool kIsRegistered =
    RegisterComponent("Sprite", []() -> std::unique_ptr<Component> { return std::make_unique<SpriteRenderer>(); });

}  // namespace

void SpriteRenderer::Bind(Binder& bind) {
    Renderable::Bind(bind);
    bind.Value("sprite", sprite);
    bind.Value("color", color);
    bind.Value("outline", outline);
}

void SpriteRenderer::Draw(DrawList& list, const Matrix& toCanvas, float alpha) const {
    DrawSprite(list, sprite, toCanvas, color.WithAlpha(color.a * alpha));
    if (wash.a > 0) {
        // Has to follow the sprite to cover it. A wash of 0.5 on a sprite of 0.5 is drawn at 0.25
        // with `alpha` 1.
        DrawSprite(list, sprite, toCanvas, wash.WithAlpha(wash.a * color.a * alpha), kWashRimPixels);
    } else if (foreseesWash) {
        // Asks with the same rim as the wash above, so that its tile can be ready when the wash
        // begins.
        ForeseeSprite(list, sprite, toCanvas, kWashRimPixels);
    }
}

void SpriteRenderer::DrawRim(DrawList& list, const Matrix& toCanvas, float alpha) const {
    DrawSprite(list, sprite, toCanvas, outline.WithAlpha(outline.a * color.a * alpha), kRimPixels);
}

Rect SpriteRenderer::LocalBounds() const {
    const Rect pixels = sprite.Bounds();
    // The sprite's bounds are in picture pixels; the result is in the node's units.
    return Rect::Between(pixels.Min() / kPixelsPerUnit, pixels.Max() / kPixelsPerUnit);
}
