/*
 * Fills a draw list for a view at a scale and, for pictures, submits it to the software renderer.
 * List and bitmap are members returned by reference, so a later call replaces what an earlier one
 * returned.
 */
#include "engine/render/Photographer.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/render/Camera.h"

namespace {

constexpr auto kDrawEverything = [](DrawList& list) { Engine::Get().Draw(list); };

}  // namespace

const Bitmap& Photographer::Shoot(float scale) {
    return Shoot(kCanvasRect, scale, Color::Black(), kDrawEverything);
}

const Bitmap& Photographer::Shoot(const Rect& view, float scale, Color background, FunctionRef<void(DrawList&)> draw) {
    Compose(view, scale, draw);
    // A view 100 wide at scale 1.5 becomes 150 pixels. The new bitmap keeps nothing of the last
    // picture.
    renderer.target = Bitmap(RoundToInt(view.width * scale), RoundToInt(view.height * scale), Pixel::From(background));
    list.Submit(renderer);
    return renderer.target;
}

const DrawList& Photographer::Compose() {
    return Compose(kCanvasRect, 1, kDrawEverything);
}

const DrawList& Photographer::Compose(const Rect& view, float scale, FunctionRef<void(DrawList&)> draw) {
    list.Begin(view, scale);
    draw(list);
    return list;
}
