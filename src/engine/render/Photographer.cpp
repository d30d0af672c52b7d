#include "engine/render/Photographer.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/render/Camera.h"

const Bitmap& Photographer::Shoot(float scale) {
    return Shoot(kCanvasRect, scale, Color::Black(), [](DrawList& into) { Engine::Get().Draw(into); });
}

const Bitmap& Photographer::Shoot(const Rect& view, float scale, Color background, FunctionRef<void(DrawList&)> draw) {
    list.Begin(view, scale);
    draw(list);
    renderer.target = Bitmap(RoundToInt(view.width * scale), RoundToInt(view.height * scale), Pixel::From(background));
    list.Submit(renderer);
    return renderer.target;
}

const DrawList& Photographer::Compose() {
    list.Begin(kCanvasRect, 1);
    Engine::Get().Draw(list);
    return list;
}
