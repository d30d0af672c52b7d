#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

class TileCache;
struct Tile;

/// How a tile is coloured. Additive paint lightens what is behind it.
struct Paint {
    Pixel top;
    Pixel bottom;

    Paint(Color color, bool isAdditive = false);
    Paint(Color top, Color bottom) : top(Pixel::From(top)), bottom(Pixel::From(bottom)) {}
    bool IsInvisible() const { return top == Pixel() && bottom == Pixel(); }
};

/// The triangles of one frame, back to front. They are cut to their clips here and additive paint needs no blend mode
/// of its own, so only a change of texture costs a draw call, or a long run of quads that can skip the filter, or a
/// large quad that can skip the blending or the texture.
class DrawList {
public:
    /// A place on the target in pixels, and the shares of the tile, from its top left, that show there.
    struct Corner {
        Vec2 position;
        Vec2 share;
    };

    explicit DrawList(TileCache& tiles) : tiles(tiles) {}

    /// Starts a frame that shows `view`, a part of the canvas, with `scale` pixels to its unit.
    void Begin(const Rect& view, float scale);
    void Submit(Renderer& renderer);
    std::span<const Vertex> Vertices() const { return vertices; }
    int DrawCallCount() const;

    /// Until the matching `PopClip`, nothing shows outside this canvas rectangle.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Without shortcuts every quad is filtered, and only a change of texture splits a batch: the picture that the
    /// shortcuts must give as well, pixel for pixel.
    void TakeShortcuts(bool takes) { takesShortcuts = takes; }

    TileCache& Tiles() const { return tiles; }
    float Scale() const { return toPixels.xAxis.x; }
    /// From the canvas to the target's pixels, whose y points down.
    const Matrix& ToPixels() const { return toPixels; }
    /// Whether any of a rectangle of pixels lies within the clip.
    bool Shows(const Rect& pixels) const;
    /// Whether a rectangle lies in the clip or so near it that a scroll or a step may bring it in within a few frames,
    /// so that its pictures are best made ahead.
    bool IsNearView(const Rect& pixels) const;

    /// Stretches a part of the tile (shares from its top left) over `rect`, whose y points up; `place` maps it to
    /// pixels.
    void AddQuad(const Tile& tile, const Matrix& place, const Rect& rect, const Paint& paint,
                 const Rect& part = {0, 0, 1, 1});
    /// A convex polygon of three or four corners.
    void AddPolygon(const Tile& tile, std::span<const Corner> corners, const Paint& paint) {
        Add(tile, corners, paint, Sampling::Linear, false);
    }

private:
    /// `isOpaque` when the paint and the texels that it shows are.
    void Add(const Tile& tile, std::span<const Corner> corners, const Paint& paint, Sampling sampling, bool isOpaque);
    /// Whether a quad this large is worth a draw call of its own that skips the blending or the texture.
    static bool IsLargeEnoughForACall(const Rect& shown) { return shown.width * shown.height >= kExactPixelsForACall; }
    /// Gives the exact quads at the end of the last batch a draw call of their own, with nearest sampling, when they
    /// cover enough pixels for that to pay; true if it did.
    bool SplitExactEnd();

    /// An exact quad needs no filter, but is filtered like the rest of its batch unless it is one of a run this large.
    static constexpr float kExactPixelsForACall = 128 * 128;

    /// Triangles that share a texture, and so take one draw call. Texture 0 stands for a white tile.
    struct Batch {
        int texture = 0;
        Sampling sampling = Sampling::Linear;
        Cover cover = Cover::Blend;
        size_t first = 0;
        size_t count = 0;
    };

    TileCache& tiles;
    bool takesShortcuts = true;
    Matrix toPixels;
    std::vector<Rect> clips;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// The run of exact quads that ends the last batch: where it starts among the vertices, and its pixels.
    size_t exactFrom = 0;
    float exactPixels = 0;
};

/// The scale to rasterise at for something magnified by `toCanvas`. It moves in steps, so that what grows and shrinks
/// smoothly needs only a few tiles.
float SteppedZoom(const Matrix& toCanvas);
/// The steps that magnifications from `smallest` to `largest` take.
std::vector<float> SteppedZooms(float smallest, float largest);
/// True when the map only moves, so that what it shows can be set on whole pixels.
bool OnlyMoves(const Matrix& map);
