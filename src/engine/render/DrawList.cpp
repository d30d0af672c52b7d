#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/base/Numbers.h"
#include "engine/render/TileCache.h"

namespace {

using Corner = DrawList::Corner;

constexpr float kSmallestZoom = 1.f / 16;
constexpr float kLargestZoom = 4;
constexpr float kStepsPerDoubling = 2;
/// The part of a step by which a tile may be magnified before the next is taken.
constexpr float kZoomSlack = 0.3f;
/// Canvas units around the clip: about a tile of a map that is dragged, or a few rows of a list.
constexpr float kLookAhead = 128;

/// Each of a clip's four edges can add one corner to a quad.
struct Polygon {
    std::array<Corner, 12> corners;
    size_t count = 0;

    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    /// What lies above `limit` on an axis when `side` is 1, below it when -1.
    Polygon Cut(int axis, float limit, float side) const {
        Polygon kept;
        for (size_t index = 0; index < count; ++index) {
            const Corner& from = corners[index];
            const Corner& to = corners[(index + 1) % count];
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0) kept.Add(from);
            if (fromDepth * toDepth < 0) {
                const float share = fromDepth / (fromDepth - toDepth);
                kept.Add({Lerp(from.position, to.position, share), Lerp(from.share, to.share, share)});
            }
        }
        return kept;
    }
};

Rect BoundsOf(std::span<const Corner> corners) {
    Vec2 min = corners[0].position;
    Vec2 max = min;
    for (const Corner& corner : corners.subspan(1)) {
        min = {std::min(min.x, corner.position.x), std::min(min.y, corner.position.y)};
        max = {std::max(max.x, corner.position.x), std::max(max.y, corner.position.y)};
    }
    return Rect::Between(min, max);
}

Pixel ColorAt(const Paint& paint, float depth) {
    if (paint.top == paint.bottom) return paint.top;
    const auto mix = [&](uint8_t Pixel::*channel) {
        return static_cast<uint8_t>(std::lerp(paint.top.*channel, paint.bottom.*channel, std::clamp(depth, 0.f, 1.f)));
    };
    return {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Far too little for a filter to show: it mixes in at most a thousandth of a neighbouring texel.
constexpr float kSlack = 1.f / 1024;

bool IsClose(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < kSlack && std::abs(a.y - b.y) < kSlack;
}

/// Whether the texels that filtering would mix are all alike along each axis that is not `isExact`, so that any
/// texel among them gives the same colour. A long run is taken to differ rather than searched.
bool IsEvenWhereFiltered(const Bitmap& texels, Vec2 from, Vec2 size, const std::array<bool, 2>& isExact) {
    constexpr int kMostTexels = 256;
    std::array<int, 2> first{};
    std::array<int, 2> last{};
    const std::array<int, 2> extent{texels.Width(), texels.Height()};
    for (int axis : {0, 1}) {
        // One texel of border lies before the tile's own, and filtering reaches one beyond what it shows.
        const float start = from[axis] + 1;
        const float end = from[axis] + size[axis] + 1;
        first[axis] = isExact[axis] ? RoundToInt(start) : std::max(0, static_cast<int>(std::floor(start)) - 1);
        last[axis] = isExact[axis] ? RoundToInt(end) - 1 : std::min(extent[axis] - 1, static_cast<int>(std::ceil(end)));
        if (last[axis] < first[axis]) return false;
    }
    if ((last[0] - first[0] + 1) * (last[1] - first[1] + 1) > kMostTexels) return false;
    for (int y = first[1]; y <= last[1]; ++y) {
        for (int x = first[0]; x <= last[0]; ++x) {
            if (!isExact[0] && texels.At(x, y) != texels.At(first[0], y)) return false;
            if (!isExact[1] && texels.At(x, y) != texels.At(x, first[1])) return false;
        }
    }
    return true;
}

/// The same for a part of a tile's texels, which are kept, remembered for the parts that it is drawn with most.
bool IsEvenWhereFiltered(const Tile& tile, Vec2 from, Vec2 size, const std::array<bool, 2>& isExact) {
    constexpr size_t kMostRemembered = 16;
    for (const Tile::Evenness& known : tile.evenness) {
        if (known.from == from && known.size == size && known.isExact == isExact) return known.isEven;
    }
    const bool isEven = IsEvenWhereFiltered(*tile.texels, from, size, isExact);
    if (tile.evenness.size() < kMostRemembered) tile.evenness.push_back({from, size, isExact, isEven});
    return isEven;
}

bool IsWhole(float value) {
    return std::abs(value - std::round(value)) < kSlack;
}

/// Whether a polygon is an upright rectangle, `bounds`, with its edges on whole pixels.
bool IsRectOnWholePixels(std::span<const Corner> polygon, const Rect& bounds) {
    const auto isAtEdge = [&](const Corner& corner, int axis) {
        return std::abs(corner.position[axis] - bounds.Min()[axis]) < kSlack ||
               std::abs(corner.position[axis] - bounds.Max()[axis]) < kSlack;
    };
    return polygon.size() == 4 &&
           std::ranges::all_of(polygon,
                               [&](const Corner& corner) { return isAtEdge(corner, 0) && isAtEdge(corner, 1); }) &&
           IsWhole(bounds.x) && IsWhole(bounds.y) && IsWhole(bounds.Max().x) && IsWhole(bounds.Max().y);
}

bool IsUpright(std::span<const Corner, 4> corners) {
    return IsClose(corners[1].position, {corners[2].position.x, corners[0].position.y}) &&
           IsClose(corners[3].position, {corners[0].position.x, corners[2].position.y});
}

/// Along which axes an upright quad lies on whole pixels and shows one whole texel to a pixel.
std::array<bool, 2> ExactAxes(const Tile& tile, std::span<const Corner, 4> corners, const Rect& part) {
    if (!IsUpright(corners)) return {};
    const Vec2 topLeft = corners[0].position;
    const Vec2 bottomRight = corners[2].position;
    const Vec2 from = tile.size * part.Min();
    const Vec2 size = tile.size * part.Size();
    const Vec2 pixels = bottomRight - topLeft;
    std::array<bool, 2> isExact{};
    for (int axis : {0, 1}) {
        isExact[axis] = IsWhole(topLeft[axis]) && IsWhole(bottomRight[axis]) && IsWhole(from[axis]) &&
                        std::abs(pixels[axis] - size[axis]) < kSlack;
    }
    return isExact;
}

/// Nearest where it gives the same picture as filtering: the quad stands upright, and along each axis it either lies
/// on whole pixels and shows one whole texel to a pixel, as text and pictures that are neither turned nor scaled do,
/// or it is stretched over texels that are all alike, as the middle of a sliced frame often is. Clips cut on whole
/// pixels, so they keep that true.
Sampling SamplingOf(const Tile& tile, std::span<const Corner, 4> corners, const Rect& part,
                    const std::array<bool, 2>& isExact) {
    // A tile of one texel, extruded on the page like every other, shows the same colour wherever it is sampled.
    if (tile.size == Vec2{1, 1}) return Sampling::Nearest;
    if (!IsUpright(corners)) return Sampling::Linear;
    if (isExact[0] && isExact[1]) return Sampling::Nearest;
    return tile.texels && IsEvenWhereFiltered(tile, tile.size * part.Min(), tile.size * part.Size(), isExact)
               ? Sampling::Nearest
               : Sampling::Linear;
}

/// A quad, `rect` on the canvas showing `part` of the tile, cut to the reach of the filter from the texels that are not
/// clear: more than a texel beyond them it mixes only clear ones, which change nothing. False when nothing is left.
bool CutToFilterReach(const Tile& tile, Rect& rect, Rect& part) {
    if (tile.inked.IsEmpty()) return false;
    if (part.IsEmpty()) return true;
    const Vec2 from = tile.size * part.Min();
    const Vec2 to = tile.size * part.Max();
    const Vec2 keptFrom{std::max(from.x, tile.inked.x - 1), std::max(from.y, tile.inked.y - 1)};
    const Vec2 keptTo{std::min(to.x, tile.inked.Max().x + 1), std::min(to.y, tile.inked.Max().y + 1)};
    if (keptTo.x <= keptFrom.x || keptTo.y <= keptFrom.y) return false;
    if (keptFrom == from && keptTo == to) return true;
    // Across the canvas the texels run right and down, while its y points up.
    const auto along = [](float texel, float first, float last) { return (texel - first) / (last - first); };
    const float left = rect.x + rect.width * along(keptFrom.x, from.x, to.x);
    const float right = rect.x + rect.width * along(keptTo.x, from.x, to.x);
    const float top = rect.Max().y - rect.height * along(keptFrom.y, from.y, to.y);
    const float bottom = rect.Max().y - rect.height * along(keptTo.y, from.y, to.y);
    rect = Rect::Between({left, bottom}, {right, top});
    part = Rect::Between({keptFrom.x / tile.size.x, keptFrom.y / tile.size.y},
                         {keptTo.x / tile.size.x, keptTo.y / tile.size.y});
    return true;
}

/// An exact quad cut to the texels that are not clear, which leaves every pixel as it was; false when none are.
bool CutToInk(const Tile& tile, std::span<Corner, 4> corners, Rect& part) {
    const Vec2 from = Rounded(tile.size * part.Min());
    const Vec2 to = Rounded(tile.size * part.Max());
    const Vec2 keptFrom{std::max(from.x, tile.inked.x), std::max(from.y, tile.inked.y)};
    const Vec2 keptTo{std::min(to.x, tile.inked.Max().x), std::min(to.y, tile.inked.Max().y)};
    if (keptTo.x <= keptFrom.x || keptTo.y <= keptFrom.y) return false;
    if (keptFrom == from && keptTo == to) return true;
    const Vec2 topLeft = Rounded(corners[0].position) + (keptFrom - from);
    const Vec2 bottomRight = topLeft + (keptTo - keptFrom);
    const auto share = [&](Vec2 texels) { return Vec2{texels.x / tile.size.x, texels.y / tile.size.y}; };
    part = Rect::Between(share(keptFrom), share(keptTo));
    corners[0] = {topLeft, part.Min()};
    corners[1] = {{bottomRight.x, topLeft.y}, {part.Max().x, part.y}};
    corners[2] = {bottomRight, part.Max()};
    corners[3] = {{topLeft.x, bottomRight.y}, {part.x, part.Max().y}};
    return true;
}

/// Whether the texels that a quad shows, and those that filtering mixes in, are all opaque.
bool ShowsOpaqueTexels(const Tile& tile, const Rect& part, Sampling sampling) {
    if (tile.opaqueInset < 0) return false;
    const float inset = static_cast<float>(tile.opaqueInset) + (sampling == Sampling::Linear ? 1.f : 0.f);
    const Vec2 from = tile.size * part.Min();
    const Vec2 to = tile.size * part.Max();
    return from.x >= inset - kSlack && from.y >= inset - kSlack && to.x <= tile.size.x - inset + kSlack &&
           to.y <= tile.size.y - inset + kSlack;
}

}  // namespace

Paint::Paint(Color color, bool isAdditive) : top(Pixel::From(color)) {
    if (isAdditive) top.a = 0;
    bottom = top;
}

void DrawList::Begin(const Rect& view, float scale) {
    tiles.BeginFrame(scale);
    ++frame;
    layers.clear();
    layerDepth = 0;
    isBatchEnded = false;
    toPixels = {{scale, 0}, {0, -scale}, Vec2{-view.x, view.Max().y} * scale};
    clips = {Rect::Between({}, Rounded(view.Size() * scale))};
    vertices.clear();
    batches.clear();
    opaqueAreas.clear();
    exactFrom = 0;
    exactPixels = 0;
}

void DrawList::Submit(Renderer& renderer) {
    SplitExactEnd();
    keptLayerCount = 0;
    repaintedLayerCount = 0;
    size_t drawn = 0;
    for (const Layer& layer : layers) {
        DrawBatches(renderer, drawn, layer.firstBatch);
        if (!DrawKept(renderer, layer)) DrawBatches(renderer, layer.firstBatch, layer.endBatch);
        drawn = layer.endBatch;
    }
    DrawBatches(renderer, drawn, batches.size());
    DropUnusedLayers(renderer);
}

void DrawList::DrawBatches(Renderer& renderer, size_t first, size_t end) const {
    for (const Batch& batch : std::span(batches).subspan(first, end - first)) {
        renderer.Draw(batch.texture, Vertices().subspan(batch.first, batch.count), batch.sampling, batch.cover);
    }
}

void DrawList::BeginLayer(const void* key) {
    if (layerDepth++ > 0) return;
    EndBatch();
    layers.push_back({.key = key, .firstBatch = batches.size()});
}

void DrawList::EndLayer() {
    if (--layerDepth > 0) return;
    EndBatch();
    layers.back().endBatch = batches.size();
}

void DrawList::EndBatch() {
    SplitExactEnd();
    isBatchEnded = true;
}

void DrawList::CoverLayer(const Rect& shown, std::span<const Corner> polygon, bool isOpaque) {
    Layer& layer = layers.back();
    if (!std::exchange(layer.hasFirstQuad, true)) {
        if (takesShortcuts && isOpaque && IsRectOnWholePixels(polygon, shown)) {
            layer.area = Rect::Between(Rounded(shown.Min()), Rounded(shown.Max()));
        }
        return;
    }
    if (!layer.area) return;
    const Rect& area = *layer.area;
    if (shown.x < area.x - kSlack || shown.y < area.y - kSlack || shown.Max().x > area.Max().x + kSlack ||
        shown.Max().y > area.Max().y + kSlack) {
        layer.area.reset();
    }
}

bool DrawList::DrawKept(Renderer& renderer, const Layer& layer) {
    if (!layer.area || layer.firstBatch == layer.endBatch) {
        // Its texture stays for when it can be kept again, as when it has faded in.
        if (const auto found = keptLayers.find(layer.key); found != keptLayers.end()) found->second.lastFrame = frame;
        return false;
    }
    KeptLayer& kept = keptLayers[layer.key];
    kept.lastFrame = frame;
    const std::span<const Batch> drawn =
        std::span(batches).subspan(layer.firstBatch, layer.endBatch - layer.firstBatch);
    const size_t firstVertex = drawn.front().first;
    const std::span<const Vertex> added =
        Vertices().subspan(firstVertex, drawn.back().first + drawn.back().count - firstVertex);
    const bool isAlike = kept.area == *layer.area && kept.packings == tiles.Packings() &&
                         std::ranges::equal(kept.batches, drawn, &Batch::IsLike) &&
                         kept.vertices.size() == added.size() &&
                         std::memcmp(kept.vertices.data(), added.data(), added.size_bytes()) == 0;
    if (!isAlike) {
        if (kept.texture != 0 && kept.area != *layer.area) renderer.DestroyTexture(std::exchange(kept.texture, 0));
        kept.vertices.assign(added.begin(), added.end());
        kept.batches.assign(drawn.begin(), drawn.end());
        kept.area = *layer.area;
        kept.packings = tiles.Packings();
        kept.isPainted = false;
        return false;
    }
    if (!kept.isPainted) {
        if (kept.texture == 0) kept.texture = renderer.CreateTarget(kept.area);
        renderer.DrawInto(kept.texture);
        DrawBatches(renderer, layer.firstBatch, layer.endBatch);
        renderer.DrawInto(0);
        kept.isPainted = true;
        ++repaintedLayerCount;
    }
    const Rect& area = kept.area;
    const Pixel white = Pixel::From(Color::White());
    const Vertex topLeft{area.Min(), white, {0, 0}};
    const Vertex bottomRight{area.Max(), white, {1, 1}};
    const std::array<Vertex, 6> quad{topLeft,     {{area.Max().x, area.y}, white, {1, 0}}, bottomRight, topLeft,
                                     bottomRight, {{area.x, area.Max().y}, white, {0, 1}}};
    renderer.Draw(kept.texture, quad, Sampling::Nearest, Cover::Opaque);
    ++keptLayerCount;
    return true;
}

void DrawList::ForgetLayers(Renderer& renderer) {
    for (const auto& [key, kept] : keptLayers) {
        if (kept.texture != 0) renderer.DestroyTexture(kept.texture);
    }
    keptLayers.clear();
}

void DrawList::DropUnusedLayers(Renderer& renderer) {
    std::erase_if(keptLayers, [&](const auto& each) {
        const KeptLayer& kept = each.second;
        if (kept.lastFrame == frame) return false;
        if (kept.texture != 0) renderer.DestroyTexture(kept.texture);
        return true;
    });
}

bool DrawList::Covers(Vec2 size) const {
    // Strips between the areas' left and right edges, each of which they must cover from top to bottom.
    std::vector<float> edges{0, size.x};
    for (const Rect& area : opaqueAreas) {
        edges.push_back(std::clamp(area.x, 0.f, size.x));
        edges.push_back(std::clamp(area.Max().x, 0.f, size.x));
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<float, float>> spans;
    for (size_t strip = 0; strip + 1 < edges.size(); ++strip) {
        spans.clear();
        for (const Rect& area : opaqueAreas) {
            if (area.x <= edges[strip] && area.Max().x >= edges[strip + 1]) spans.emplace_back(area.y, area.Max().y);
        }
        std::ranges::sort(spans);
        float reached = 0;
        for (const auto& [top, bottom] : spans) {
            if (top > reached) break;
            reached = std::max(reached, bottom);
        }
        if (reached < size.y) return false;
    }
    return true;
}

int DrawList::DrawCallCount() const {
    const bool splitsAtTheEnd = exactPixels >= kExactPixelsForACall && exactFrom > batches.back().first;
    return static_cast<int>(batches.size()) + (splitsAtTheEnd ? 1 : 0);
}

void DrawList::PushClip(const Rect& rect) {
    const Rect pixels = toPixels.Bounds(rect);
    clips.push_back(clips.back().Intersection(Rect::Between(Rounded(pixels.Min()), Rounded(pixels.Max()))));
}

void DrawList::PopClip() {
    clips.pop_back();
}

bool DrawList::Shows(const Rect& pixels) const {
    const Rect& clip = clips.back();
    return !clip.IsEmpty() && pixels.x < clip.x + clip.width && pixels.x + pixels.width > clip.x &&
           pixels.y < clip.y + clip.height && pixels.y + pixels.height > clip.y;
}

bool DrawList::IsNearView(const Rect& pixels) const {
    // In view counts as near.
    const Rect& clip = clips.back();
    const float reach = kLookAhead * Scale();
    return !clip.IsEmpty() && pixels.x < clip.x + clip.width + reach && pixels.x + pixels.width > clip.x - reach &&
           pixels.y < clip.y + clip.height + reach && pixels.y + pixels.height > clip.y - reach;
}

void DrawList::AddQuad(const Tile& tile, const Matrix& place, const Rect& whole, const Paint& paint,
                       const Rect& wholePart) {
    if (whole.IsEmpty()) return;
    // Every quad of one colour is cut to what its filter can take from the ink, with the shortcuts or without; with a
    // gradient the colours of new corners would be rounded.
    Rect rect = whole;
    Rect part = wholePart;
    if (paint.top == paint.bottom && !CutToFilterReach(tile, rect, part)) return;
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    std::array<Corner, 4> corners{{{place * Vec2{min.x, max.y}, part.Min()},
                                   {place * max, {part.Max().x, part.y}},
                                   {place * Vec2{max.x, min.y}, part.Max()},
                                   {place * min, {part.x, part.Max().y}}}};
    const std::array<bool, 2> isExact = ExactAxes(tile, corners, part);
    const Sampling sampling = takesShortcuts ? SamplingOf(tile, corners, part, isExact) : Sampling::Linear;
    Rect shown = part;
    // The clear rim of an exact quad with even paint costs painting but changes nothing; with other paint the colours
    // of new corners would be rounded.
    if (takesShortcuts && isExact[0] && isExact[1] && paint.top == paint.bottom && !CutToInk(tile, corners, shown)) {
        return;
    }
    const bool isOpaque = paint.top.a == 255 && paint.bottom.a == 255 && ShowsOpaqueTexels(tile, shown, sampling);
    Add(tile, corners, paint, sampling, isOpaque);
}

void DrawList::Add(const Tile& tile, std::span<const Corner> corners, const Paint& paint, Sampling sampling,
                   bool isOpaque) {
    const Rect bounds = BoundsOf(corners);
    if (tile.texture == 0 || !Shows(bounds) || !std::isfinite(bounds.width + bounds.height)) return;

    Polygon polygon;
    for (const Corner& corner : corners) polygon.Add(corner);
    const Rect& clip = clips.back();
    for (int axis : {0, 1}) {
        if (bounds.Min()[axis] < clip.Min()[axis]) polygon = polygon.Cut(axis, clip.Min()[axis], 1);
        if (bounds.Max()[axis] > clip.Max()[axis]) polygon = polygon.Cut(axis, clip.Max()[axis], -1);
    }
    if (polygon.count < 3) return;

    const Rect shown = BoundsOf(std::span(polygon.corners).first(polygon.count));
    if (isOpaque && shown.width * shown.height >= kLeastCoveringPixels && opaqueAreas.size() < kMostCoveringAreas &&
        IsRectOnWholePixels(std::span(polygon.corners).first(polygon.count), shown)) {
        opaqueAreas.push_back(Rect::Between(Rounded(shown.Min()), Rounded(shown.Max())));
    }
    // A large white quad is only its colours, and a large opaque one hides what is behind it: each is much cheaper
    // to paint in a call of its own.
    const bool isAlone = takesShortcuts && (tile.isWhite || isOpaque) && IsLargeEnoughForACall(shown);
    const Batch alone{tile.isWhite ? 0 : tile.texture, sampling, isOpaque ? Cover::Opaque : Cover::Blend};
    const auto isJoinable = [&](const Batch& batch) {
        return isAlone
                   ? batch.texture == alone.texture && batch.sampling == alone.sampling && batch.cover == alone.cover
                   : batch.texture == tile.texture && batch.cover == Cover::Blend;
    };
    if (layerDepth > 0) CoverLayer(shown, std::span(polygon.corners).first(polygon.count), isOpaque);
    const bool startsBatch = std::exchange(isBatchEnded, false) || batches.empty() || !isJoinable(batches.back());
    if (startsBatch) {
        SplitExactEnd();
        batches.push_back(isAlone ? alone : Batch{tile.texture, Sampling::Nearest});
        batches.back().first = vertices.size();
        exactFrom = vertices.size();
        exactPixels = 0;
    }
    if (!isAlone && sampling == Sampling::Linear) {
        if (SplitExactEnd()) batches.push_back({tile.texture, Sampling::Linear, Cover::Blend, vertices.size()});
        batches.back().sampling = Sampling::Linear;
    }
    const auto vertexAt = [&](size_t index) {
        const Corner& corner = polygon.corners[index];
        return Vertex{corner.position, ColorAt(paint, corner.share.y), tile.uv.Min() + tile.uv.Size() * corner.share};
    };
    const Vertex hub = vertexAt(0);
    Vertex previous = vertexAt(1);
    for (size_t index = 2; index < polygon.count; ++index) {
        vertices.push_back(hub);
        vertices.push_back(previous);
        vertices.push_back(previous = vertexAt(index));
    }
    batches.back().count = vertices.size() - batches.back().first;
    if (isAlone || sampling == Sampling::Linear) {
        exactFrom = vertices.size();
        exactPixels = 0;
    } else {
        exactPixels += shown.width * shown.height;
    }
}

bool DrawList::SplitExactEnd() {
    if (batches.empty() || exactPixels < kExactPixelsForACall) return false;
    Batch& last = batches.back();
    const size_t end = last.first + last.count;
    if (exactFrom > last.first) {
        last.count = exactFrom - last.first;
        batches.push_back({last.texture, Sampling::Nearest, Cover::Blend, exactFrom, end - exactFrom});
    } else {
        last.sampling = Sampling::Nearest;
    }
    exactFrom = end;
    exactPixels = 0;
    return true;
}

namespace {

float StepOf(float zoom) {
    return std::ceil(std::log2(zoom) * kStepsPerDoubling - kZoomSlack);
}

float ZoomOf(float step) {
    return std::min(std::exp2(step / kStepsPerDoubling), kLargestZoom);
}

}  // namespace

float SteppedZoom(const Matrix& toCanvas) {
    const float zoom = std::sqrt(std::max(toCanvas.xAxis.SquaredLength(), toCanvas.yAxis.SquaredLength()));
    if (zoom == 1) return 1;
    if (!(zoom > kSmallestZoom)) return kSmallestZoom;
    return ZoomOf(StepOf(zoom));
}

std::vector<float> SteppedZooms(float smallest, float largest) {
    std::vector<float> zooms;
    const float last = StepOf(std::min(largest, kLargestZoom));
    for (float step = StepOf(std::max(smallest, kSmallestZoom)); step <= last; ++step) zooms.push_back(ZoomOf(step));
    return zooms;
}

bool OnlyMoves(const Matrix& map) {
    return IsNear(map.xAxis, {1, 0}) && IsNear(map.yAxis, {0, 1});
}
