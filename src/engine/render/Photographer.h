#pragma once

#include "engine/base/FunctionRef.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TileCache.h"

/// Takes pictures without a window.
class Photographer {
public:
    explicit Photographer(TileCache::Pace pace = TileCache::Pace::Complete) : tiles(renderer, pace) {}

    /// The whole canvas of the running engine. The picture is good until the next is taken.
    const Bitmap& Shoot(float scale = 1);
    /// What `draw` puts into that part of the canvas.
    const Bitmap& Shoot(const Rect& view, float scale, Color background, FunctionRef<void(DrawList&)> draw);
    /// Builds the draw list of the whole canvas, as a window would, but paints no pixels.
    const DrawList& Compose();
    const DrawList& Compose(const Rect& view, float scale, FunctionRef<void(DrawList&)> draw);
    void TakeShortcuts(bool takes) { list.TakeShortcuts(takes); }
    void AwaitPictures(std::chrono::steady_clock::time_point deadline) const { tiles.AwaitPictures(deadline); }
    const TileCache& Tiles() const { return tiles; }

private:
    SoftwareRenderer renderer;
    TileCache tiles;
    DrawList list{tiles};
};
