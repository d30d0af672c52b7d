/*
 * Turns a sprite and a matrix into a textured quad of the draw list. `Place` finds where the
 * picture lands in pixels and how finely to rasterise it. `DrawSprite` and `ForeseeSprite` both
 * use it, so a tile made ahead has the scale and rim that the later draw asks for.
 */
#include "engine/render/Renderable.h"

#include "engine/assets/Picture.h"
#include "engine/base/Numbers.h"
#include "engine/render/DrawList.h"
#include "engine/render/TileCache.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SortingGroup);

namespace {

// Figures lie between pixels and turn, which blurs them; rasterising them finer makes up for it. Scenery does without.
constexpr float kOversampling = 1.5f;
constexpr float kLargestOversampledSide = 256;

}  // namespace

void Renderable::Bind(Binder& bind) {
    bind.Value("layer", layer);
    bind.Value("order", order);
    bind.Value("ignoresGroup", ignoresGroup);
    bind.Value("additive", additive);
    bind.Value("onPixels", isOnPixels);
}

Renderable::Placement Renderable::Place(const DrawList& list, const Picture& picture, const Matrix& toCanvas,
                                        float rimPixels) const {
    // The picture is measured in its own pixels, so the axes shrink by the pixels of a unit; the
    // origin is on the canvas already.
    const Matrix fromPicture{toCanvas.xAxis / kPixelsPerUnit, toCanvas.yAxis / kPixelsPerUnit, toCanvas.origin};
    const Matrix place = list.ToPixels() * fromPicture;
    const float zoom = SteppedZoom(fromPicture);
    const bool isSmall = std::max(picture.bounds.width, picture.bounds.height) * zoom <= kLargestOversampledSide;
    const float scale = list.Scale() * zoom * (isSmall ? kOversampling : 1);
    // The rim is counted in the tile's pixels and rounded up, so even 0.1 at scale 1.5 gives 1,
    // while 0 stays 0.
    return {place, place.Bounds(picture.bounds), scale, CeilToInt(rimPixels * scale)};
}

void Renderable::ForeseeSprite(DrawList& list, Sprite sprite, const Matrix& toCanvas, float rimPixels) const {
    if (!sprite) return;
    const Placement placed = Place(list, *sprite.GetPicture(), toCanvas, rimPixels);
    const std::tuple wanted{&list.Tiles(), sprite.GetPicture(), placed.scale};
    // `foreseen` is set only once the request is made, so a sprite still far from the view is
    // tried again on later calls. The rim is not compared.
    if (wanted == foreseen || !list.IsNearView(placed.bounds)) return;
    list.Tiles().Foresee(*sprite.GetPicture(), placed.scale, placed.rim);
    foreseen = wanted;
}

void Renderable::DrawSprite(DrawList& list, Sprite sprite, const Matrix& toCanvas, Color color, float rimPixels) const {
    const Paint paint(color, additive);
    if (!sprite || paint.IsInvisible()) return;
    const Picture& picture = *sprite.GetPicture();
    auto [place, bounds, scale, rim] = Place(list, picture, toCanvas, rimPixels);
    if (!list.Shows(bounds)) {
        // Adds no quad, but has the tile started before the sprite moves into view.
        if (list.IsNearView(bounds)) list.Tiles().Foresee(picture, scale, rim);
        return;
    }
    // The y axis is -1 because pixels count downwards while the picture's y goes up.
    if (isOnPixels && IsNear(place.xAxis, {1, 0}) && IsNear(place.yAxis, {0, -1})) {
        const Vec2 corner = place * picture.bounds.Min();
        // Rounds the corner, not the origin: a corner at 10.3 moves the whole picture by -0.3.
        place = {{1, 0}, {0, -1}, place.origin + Vec2{std::round(corner.x), std::round(corner.y)} - corner};
    }

    // There may be no tile, and then nothing is drawn this time.
    if (const Tile* tile = list.Tiles().OfPicture(picture, scale, rim)) {
        // The quad must grow by the tile's rim, turned back into picture units: a rim of 3 at
        // scale 1.5 is a margin of 2.
        const Vec2 margin = Vec2{1, 1} * (rim / scale);
        list.AddQuad(*tile, place, Rect::Between(picture.bounds.Min() - margin, picture.bounds.Max() + margin), paint);
    }
}

void SortingGroup::Bind(Binder& bind) {
    bind.Value("order", order);
}
