#pragma once

#include <span>

#include "engine/assets/Bitmap.h"
#include "engine/base/Geometry.h"

/// A corner of a triangle: pixels from the target's top left, a tint, and shares of the texture.
struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// How texels become pixels. `Nearest` is only asked for triangles that show each texel on exactly one whole pixel,
/// where it gives the same picture as `Linear` for less work.
enum class Sampling { Linear, Nearest };

/// How triangles cover what lies behind them. `Opaque` is only asked for triangles whose every pixel is opaque, where
/// it gives the same picture as `Blend` without reading the target.
enum class Cover { Blend, Opaque };

/// Keeps textures and draws triangles with them, filtered and blended as `Pixel` describes.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int CreateTexture(int width, int height) = 0;
    virtual void UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) = 0;
    virtual void DestroyTexture(int texture) = 0;
    /// The texels of a part of a texture, as they were uploaded; empty when they cannot be read.
    virtual Bitmap ReadTexture(int texture, int x, int y, int width, int height) = 0;
    /// A texture that keeps what is drawn into `area` of the frame, a rectangle of whole pixels, to be shown there
    /// again one texel to a pixel. Until something is drawn into it, its texels are undefined.
    virtual int CreateTarget(const Rect& area) = 0;
    /// Until the next call, triangles, still placed in the frame's pixels, land in that target instead, or in the frame
    /// again with 0.
    virtual void DrawInto(int target) = 0;
    /// Every three vertices are a triangle. Texture 0 is white, and its triangles show their vertices' colours alone.
    virtual void Draw(int texture, std::span<const Vertex> vertices, Sampling sampling, Cover cover) = 0;
};
