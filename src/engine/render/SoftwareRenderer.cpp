/*
 * Rasterises tinted, textured triangles into `target`. `Draw` snaps the corners and skips
 * triangles without area; `Triangle::Fill` finds the span of pixels in each row, and `FillRow`
 * samples, tints and blends them. Textures and targets share one map and one run of ids, in which
 * 0 means the white texture or the frame. While a target is drawn into, the frame waits in
 * `frame`, and the target's texture gets its texels only when `DrawInto` leaves it.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/base/Numbers.h"

namespace {

static_assert(std::endian::native == std::endian::little, "a packed pixel has its opacity in the top byte");

// Picks two of the four channels and leaves 8 free bits above each, where products and carries
// fit.
constexpr uint32_t kEvenBytes = 0x00ff00ff;
constexpr uint32_t kWhite = 0xffffffff;
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;
constexpr float kSubpixels = 256;

/// From `a` at weight 0 to `b` at 256, two channels at a time.
[[gnu::always_inline]] inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight) {
    // The weights add up to 256, so a channel reaches at most 255 * 256 = 65280 and never spills
    // into its neighbour. The odd channels need no shift back, since their results already lie in
    // the odd bytes.
    const uint32_t even = ((a & kEvenBytes) * (256 - weight) + (b & kEvenBytes) * weight) >> 8;
    const uint32_t odd = (a >> 8 & kEvenBytes) * (256 - weight) + (b >> 8 & kEvenBytes) * weight;
    return (even & kEvenBytes) | (odd & ~kEvenBytes);
}

[[gnu::always_inline]] inline uint32_t Tint(uint32_t texel, uint32_t tint) {
    if (tint == kWhite) return texel;
    // Adding 1 to the tint lets 255 keep a channel exactly and 0 clear it; 200 tinted by 128 gives
    // 200 * 129 / 256, cut to 100.
    return ((texel & 0xff) * ((tint & 0xff) + 1) >> 8) | ((texel >> 8 & 0xff) * ((tint >> 8 & 0xff) + 1) & 0xff00) |
           ((texel >> 16 & 0xff) * ((tint >> 16 & 0xff) + 1) & 0xff00) << 8 |
           ((texel >> 24) * ((tint >> 24) + 1) & 0xff00) << 16;
}

[[gnu::always_inline]] inline uint32_t AddEvenBytes(uint32_t a, uint32_t b) {
    const uint32_t sum = (a & kEvenBytes) + (b & kEvenBytes);
    // A sum past 255 sets the bit above its byte, which is spread to fill that byte: 200 + 100
    // gives 255, not 44.
    return (sum | (sum >> 8 & 0x00010001) * 0xff) & kEvenBytes;
}

// The source is added as it is, so its colours must already be multiplied by its opacity. With an
// opacity of 0 and some colour it purely adds light, which is why the sums have to saturate.
[[gnu::always_inline]] inline uint32_t Over(uint32_t source, uint32_t under) {
    const uint32_t alpha = source >> 24;
    if (alpha == 0xff) return source;
    const uint32_t left = Mix(under, 0, alpha);
    return AddEvenBytes(source, left) | AddEvenBytes(source >> 8, left >> 8) << 8;
}

/// A value that changes evenly across a triangle.
struct Slope {
    double origin;
    double perX;
    double perY;

    Slope(const std::array<Vec2, 3>& at, double a, double b, double c) {
        const Vec2 ab = at[1] - at[0];
        const Vec2 ac = at[2] - at[0];
        // Twice the signed area. The sign cancels out, so either winding works, but it must not be
        // 0.
        const double area = double{ab.x} * ac.y - double{ab.y} * ac.x;
        perX = ((b - a) * ac.y - (c - a) * ab.y) / area;
        perY = ((c - a) * ab.x - (b - a) * ac.x) / area;
        origin = a - perX * at[0].x - perY * at[0].y;
    }
    double AtPixel(int x, int y) const { return origin + perX * (x + 0.5) + perY * (y + 0.5); }
};

/// Fills the pixels whose centres lie in a triangle, so that neighbours neither overlap nor leave a seam.
class Triangle {
public:
    /// Without a texture, each texel reads white.
    Triangle(const Bitmap* texture, std::span<const Vertex, 3> vertices, const std::array<Vec2, 3>& corners,
             Sampling sampling, Cover cover)
        : texture(texture),
          vertices(vertices),
          isNearest(sampling == Sampling::Nearest),
          isOpaque(cover == Cover::Opaque),
          corners(corners),
          u(TexelSlope(0, texture ? texture->Width() : 1)),
          v(TexelSlope(1, texture ? texture->Height() : 1)),
          second(corners, 0, 1, 0),
          third(corners, 0, 0, 1) {}

    void Fill(Bitmap& target) const {
        std::array<Vec2, 3> sorted = corners;
        // Sorts a copy, because the slopes and vertices rely on the corners' given order.
        std::ranges::sort(sorted, {}, &Vec2::y);
        const auto [top, middle, bottom] = sorted;
        const int lastRow = FirstPixelFrom(bottom.y, target.Height());
        for (int y = FirstPixelFrom(top.y, target.Height()); y < lastRow; ++y) {
            const double a = Crossing(top, bottom, y);
            // One side is the long edge, the other changes at the middle corner. A flat edge is
            // never asked for a crossing, as no row's centre lies between its ends, so nothing is
            // divided by 0.
            const double b = y + 0.5 < middle.y ? Crossing(top, middle, y) : Crossing(middle, bottom, y);
            const int from = FirstPixelFrom(std::min(a, b), target.Width());
            const int to = FirstPixelFrom(std::max(a, b), target.Width());
            if (from < to) FillRow(&target.At(0, y), y, from, to);
        }
    }

private:
    static int FirstPixelFrom(double edge, int limit) {
        // The first pixel whose centre is at or past the edge: 2.5 gives 2 and 2.6 gives 3. Used
        // for both ends of a span, with the end left out, it gives a centre on a shared edge to
        // just one triangle. The clamp also clips to the bitmap.
        return static_cast<int>(std::clamp<double>(std::ceil(edge - 0.5), 0, limit));
    }
    static double Crossing(Vec2 upper, Vec2 lower, int y) {
        // Always runs from the upper to the lower corner, so two triangles with a common edge get
        // the same crossing.
        return upper.x + (y + 0.5 - upper.y) * (lower.x - upper.x) / (lower.y - upper.y);
    }
    // Whole results are texel centres: a share of 0.25 of 64 texels falls at 15.5, midway between
    // texels 15 and 16, but for the half step.
    Slope TexelSlope(int axis, double size) const {
        // Half a step of the filter is added, so that a pixel that lies on a texel reads only that one.
        const auto texel = [&](int corner) { return vertices[corner].uv[axis] * size - 0.5 + 0.5 / 256; };
        return {corners, texel(0), texel(1), texel(2)};
    }
    uint32_t ColorOf(int corner) const { return std::bit_cast<uint32_t>(vertices[corner].color); }

    uint32_t ShadedColor(int x, int y) const {
        // Rounding can put a weight slightly outside 0 to 1, which `Mix` could not take.
        const double b = std::clamp(second.AtPixel(x, y), 0.0, 1.0);
        const double c = std::clamp(third.AtPixel(x, y), 0.0, 1.0);
        // First mixes along the edge from corner 0 to 1, then towards corner 2. Weights b 0.25 and
        // c 0.5 give 0.5 along the edge, so the corners count 0.25, 0.25 and 0.5. At corner 2
        // itself the edge does not matter, and the division would be by 0.
        const double alongEdge = c < 1 ? std::min(b / (1 - c), 1.0) : 0;
        const uint32_t onEdge = Mix(ColorOf(0), ColorOf(1), static_cast<uint32_t>(alongEdge * 256));
        return Mix(onEdge, ColorOf(2), static_cast<uint32_t>(c * 256));
    }

    void FillRow(Pixel* row, int y, int from, int to) const {
        const uint32_t tint = ColorOf(0);
        const bool isShaded = tint != ColorOf(1) || tint != ColorOf(2);
        const auto paint = [&](int x, uint32_t texel) {
            // Blending an empty texel would change nothing; an opaque triangle still has to write
            // it.
            if (texel == 0 && !isOpaque) return;
            texel = Tint(texel, isShaded ? ShadedColor(x, y) : tint);
            row[x] = std::bit_cast<Pixel>(isOpaque ? texel : Over(texel, std::bit_cast<uint32_t>(row[x])));
        };
        if (!texture) {
            for (int x = from; x < to; ++x) paint(x, kWhite);
            return;
        }
        const Pixel* texels = &texture->At(0, 0);
        const int64_t width = texture->Width();
        // The filter reads a texel to the right and one below as well.
        const uint64_t lastX = width - (isNearest ? 1 : 2);
        const uint64_t lastY = texture->Height() - (isNearest ? 1 : 2);
        // Steps are fixed-point numbers: one texel a pixel is 65536.
        const int64_t stepS = std::llround(u.perX * kOne);
        const int64_t stepT = std::llround(v.perX * kOne);
        // The nearest texel is the one whose square holds the pixel's centre: half a texel on from where the filter
        // starts, less the half step that it was given.
        const int64_t toNearest = isNearest ? std::llround((0.5 - 0.5 / 256) * kOne) : 0;
        // Computed anew for each row, so the rounding of the steps does not build up down the
        // triangle.
        int64_t s = std::llround(u.AtPixel(from, y) * kOne) + toNearest;
        int64_t t = std::llround(v.AtPixel(from, y) * kOne) + toNearest;
        for (int x = from; x < to; ++x, s += stepS, t += stepT) {
            // A negative position becomes a huge unsigned number, so the one comparison with the
            // last column or line rejects both sides.
            const uint64_t column = s >> kFractionBits;
            const uint64_t line = t >> kFractionBits;
            if (column > lastX || line > lastY) continue;
            const Pixel* at = texels + line * width + column;
            uint32_t texel = std::bit_cast<uint32_t>(at[0]);
            // The upper 8 bits of the fraction are the weight: 0x18000 is column 1 with weight
            // 128. With both weights 0, one texel is enough.
            if (const uint32_t across = s >> 8 & 0xff, down = t >> 8 & 0xff; !isNearest && (across | down)) {
                const uint32_t below =
                    Mix(std::bit_cast<uint32_t>(at[width]), std::bit_cast<uint32_t>(at[width + 1]), across);
                texel = Mix(Mix(texel, std::bit_cast<uint32_t>(at[1]), across), below, down);
            }
            paint(x, texel);
        }
    }

    const Bitmap* texture;
    // Points to the caller's vertices, as `texture` does to its bitmap, so a triangle must not
    // outlive the call that draws it.
    std::span<const Vertex, 3> vertices;
    bool isNearest;
    bool isOpaque;
    // `TexelSlope` reads the vertices and corners while the slopes are being built, so both must
    // stay declared before them.
    std::array<Vec2, 3> corners;
    Slope u;
    Slope v;
    // The weight of corner 1, which is 1 there and 0 at the other two; `third` is the same for
    // corner 2.
    Slope second;
    Slope third;
};

Vec2 Snap(Vec2 point) {
    return Vec2{std::round(point.x * kSubpixels), std::round(point.y * kSubpixels)} / kSubpixels;
}

}  // namespace

int SoftwareRenderer::CreateTexture(int width, int height) {
    // Counts up before use, so ids start at 1 and are not handed out again.
    textures[++lastTexture] = Bitmap(width, height);
    return lastTexture;
}

void SoftwareRenderer::UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) {
    textures.at(texture).Paste(bitmap, x, y);
}

void SoftwareRenderer::DestroyTexture(int texture) {
    textures.erase(texture);
    // Does nothing for a plain texture. The target being drawn into must not be destroyed, because
    // `DrawInto` looks up both entries when it leaves it.
    areas.erase(texture);
}

Bitmap SoftwareRenderer::ReadTexture(int texture, int x, int y, int width, int height) {
    return textures.at(texture).Cut(x, y, width, height);
}

int SoftwareRenderer::CreateTarget(const Rect& area) {
    const int texture = CreateTexture(RoundToInt(area.width), RoundToInt(area.height));
    areas[texture] = area;
    return texture;
}

void SoftwareRenderer::DrawInto(int drawn) {
    if (drawn == drawnInto) return;
    // A target is drawn as large as the frame, so that each triangle covers exactly the pixels that it would there.
    if (drawnInto != 0) {
        const Rect& area = areas.at(drawnInto);
        textures.at(drawnInto) =
            target.Cut(RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height));
        // The frame returns before another target is entered, so a switch from target to target
        // sets aside the real frame and not the first target.
        target = std::move(frame);
    }
    if (drawn != 0) {
        frame = std::move(target);
        // The size comes from `frame`, as `target` has just been moved from. A target entered
        // again starts on a new bitmap, without its earlier texels.
        target = Bitmap(frame.Width(), frame.Height());
    }
    drawnInto = drawn;
}

void SoftwareRenderer::Draw(int texture, std::span<const Vertex> vertices, Sampling sampling, Cover cover) {
    const Bitmap* texels = texture == 0 ? nullptr : &textures.at(texture);
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        const std::array corners{Snap(vertices[0].position), Snap(vertices[1].position), Snap(vertices[2].position)};
        const Vec2 ab = corners[1] - corners[0];
        const Vec2 ac = corners[2] - corners[0];
        // Tested after snapping, which can flatten a thin triangle; `Slope` would divide by its
        // area of 0. One or two vertices left at the end are ignored.
        if (ab.x * ac.y != ab.y * ac.x) Triangle(texels, vertices.first<3>(), corners, sampling, cover).Fill(target);
    }
}
