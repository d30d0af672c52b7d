/*
 * Enlarges the axes of the canvas matrix but not its origin, and hands on the combined alpha
 * without the tint's colour.
 */
#include "engine/ui/Showcase.h"

#include "engine/render/Renderable.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Showcase);

void Showcase::Draw(DrawList& list, const Matrix& toCanvas, Color tint) const {
    const Matrix fromField{toCanvas.xAxis * kPixelsPerUnit, toCanvas.yAxis * kPixelsPerUnit, toCanvas.origin};
    DrawRenderables(list, node(), fromField, tint.a * color.a);
}
