#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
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
    /// Whether the frame paints every pixel of a target of `size` with opaque colours, so that nothing that the target
    /// held before shows through. Only large upright quads on whole pixels count.
    bool Covers(Vec2 size) const;

    /// Until the matching `PopClip`, nothing shows outside this canvas rectangle.
    void PushClip(const Rect& rect);
    void PopClip();

    /// What is added until the matching `EndLayer` is painted into a texture of its own once it has been added twice
    /// alike, and shown from there while it stays so. That is done only where it gives the same picture: when the
    /// first quad is opaque and lies on whole pixels, and the rest lie within it. `key` tells layers apart from one
    /// frame to the next; within a layer, others count as part of it.
    void BeginLayer(const void* key);
    void EndLayer();
    /// Lets the layers' textures go, to be painted again when next drawn.
    void ForgetLayers(Renderer& renderer);
    /// How many layers this frame showed from their textures, and how many of those were painted into them.
    int KeptLayerCount() const { return keptLayerCount; }
    int RepaintedLayerCount() const { return repaintedLayerCount; }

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
    /// Smaller opaque quads are not counted towards covering the frame, nor more than this many.
    static constexpr float kLeastCoveringPixels = 16 * 16;
    static constexpr size_t kMostCoveringAreas = 256;

    /// Triangles that share a texture, and so take one draw call. Texture 0 stands for a white tile.
    struct Batch {
        int texture = 0;
        Sampling sampling = Sampling::Linear;
        Cover cover = Cover::Blend;
        size_t first = 0;
        size_t count = 0;

        bool IsLike(const Batch& other) const {
            return texture == other.texture && sampling == other.sampling && cover == other.cover &&
                   count == other.count;
        }
    };

    /// A layer of this frame: its batches, and the pixels that its first quad covers when it can be kept.
    struct Layer {
        const void* key = nullptr;
        size_t firstBatch = 0;
        size_t endBatch = 0;
        std::optional<Rect> area;
        bool hasFirstQuad = false;
    };
    /// What a layer added the last time that it was drawn, and the texture that it is kept in.
    struct KeptLayer {
        std::vector<Vertex> vertices;
        std::vector<Batch> batches;
        Rect area;
        /// The atlas's packings when it was added.
        int64_t packings = 0;
        int texture = 0;
        bool isPainted = false;
        int64_t lastFrame = 0;
    };

    /// Ends the last batch, so that what is added next starts one.
    void EndBatch();
    /// Notes whether the layer's first quad could be kept, and afterwards whether the others stay within it.
    void CoverLayer(const Rect& shown, std::span<const Corner> polygon, bool isOpaque);
    /// Shows the layer from its texture, painting that first if needed; false when it has to be drawn as it is.
    bool DrawKept(Renderer& renderer, const Layer& layer);
    void DrawBatches(Renderer& renderer, size_t first, size_t end) const;
    /// Lets the textures of layers that were not drawn in this frame go.
    void DropUnusedLayers(Renderer& renderer);

    TileCache& tiles;
    bool takesShortcuts = true;
    Matrix toPixels;
    std::vector<Rect> clips;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    /// The run of exact quads that ends the last batch: where it starts among the vertices, and its pixels.
    size_t exactFrom = 0;
    float exactPixels = 0;
    /// What the opaque upright quads on whole pixels paint, of those large enough to count.
    std::vector<Rect> opaqueAreas;
    bool isBatchEnded = false;
    std::vector<Layer> layers;
    /// Of layers within layers.
    int layerDepth = 0;
    std::unordered_map<const void*, KeptLayer> keptLayers;
    int64_t frame = 0;
    int keptLayerCount = 0;
    int repaintedLayerCount = 0;
};

/// The scale to rasterise at for something magnified by `toCanvas`. It moves in steps, so that what grows and shrinks
/// smoothly needs only a few tiles.
float SteppedZoom(const Matrix& toCanvas);
/// The steps that magnifications from `smallest` to `largest` take.
std::vector<float> SteppedZooms(float smallest, float largest);
/// True when the map only moves, so that what it shows can be set on whole pixels.
bool OnlyMoves(const Matrix& map);
