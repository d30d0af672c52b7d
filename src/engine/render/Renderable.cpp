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

void Renderable::DrawSprite(DrawList& list, Sprite sprite, const Matrix& toCanvas, Color color, float rimPixels) const {
    const Paint paint(color, additive);
    if (!sprite || paint.IsInvisible()) return;
    const Picture& picture = *sprite.GetPicture();
    const Matrix fromPicture{toCanvas.xAxis / kPixelsPerUnit, toCanvas.yAxis / kPixelsPerUnit, toCanvas.origin};
    Matrix place = list.ToPixels() * fromPicture;
    if (!list.Shows(place.Bounds(picture.bounds))) return;
    if (isOnPixels && IsNear(place.xAxis, {1, 0}) && IsNear(place.yAxis, {0, -1})) {
        const Vec2 corner = place * picture.bounds.Min();
        place = {{1, 0}, {0, -1}, place.origin + Vec2{std::round(corner.x), std::round(corner.y)} - corner};
    }

    const float zoom = SteppedZoom(fromPicture);
    const bool isSmall = std::max(picture.bounds.width, picture.bounds.height) * zoom <= kLargestOversampledSide;
    const float scale = list.Scale() * zoom * (isSmall ? kOversampling : 1);
    const int rim = CeilToInt(rimPixels * scale);
    if (const Tile* tile = list.Tiles().OfPicture(picture, scale, rim)) {
        const Vec2 margin = Vec2{1, 1} * (rim / scale);
        list.AddQuad(*tile, place, Rect::Between(picture.bounds.Min() - margin, picture.bounds.Max() + margin), paint);
    }
}

void SortingGroup::Bind(Binder& bind) {
    bind.Value("order", order);
}
