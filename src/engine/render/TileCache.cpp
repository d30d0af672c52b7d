#include "engine/render/TileCache.h"

#include "engine/assets/Picture.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Worker.h"
#include "engine/text/Font.h"

using namespace std::chrono_literals;

namespace {

/// Enough for a plain panel or two. The worker has a whole frame for the rest, which is seldom later than the next.
constexpr auto kBudgetPerFrame = 300us;
constexpr float kLongestSide = 4000;
/// The longer side of the blurred copy that stands in for a large picture.
constexpr float kSketchSide = 160;
constexpr float kLargestGlyph = 500;
// Glyph sizes and outlines are told apart to a quarter of a pixel, and so are positions.
constexpr float kStepsPerPixel = 4;

float LongerSide(const Picture& picture) {
    return std::max(picture.bounds.width, picture.bounds.height);
}

}  // namespace

TileCache::Request::Request(const Picture& picture, float scale, int rim) : picture(&picture), rim(rim) {
    const Vec2 size = picture.bounds.Size() * std::min(scale, kLongestSide / LongerSide(picture));
    width = std::max(1, RoundToInt(size.x));
    height = std::max(1, RoundToInt(size.y));
}

Atlas::Key TileCache::Request::Key() const {
    return {picture, uint64_t(rim) << 32 | uint64_t(height) << 16 | uint64_t(width)};
}

std::packaged_task<Bitmap()> TileCache::Request::Prepare() const {
    return std::packaged_task<Bitmap()>([svg = picture->ToSvg(width, height), rim = rim] {
        return rim > 0 ? RasteriseSvg(svg).Rim(rim) : RasteriseSvg(svg);
    });
}

TileCache::TileCache(Renderer& renderer, Pace pace)
    : atlas(renderer), worker(pace == Pace::Smooth ? std::make_unique<Worker>() : nullptr) {}

TileCache::~TileCache() = default;

void TileCache::BeginFrame(float scale) {
    atlas.BeginFrame(scale);
    spentThisFrame = {};
    for (auto& [key, result] : underWay) {
        if (result.wait_for(0s) == std::future_status::ready) atlas.Add(key, result.get());
    }
    std::erase_if(underWay, [](const auto& each) { return !each.second.valid(); });
}

const Tile& TileCache::Solid() {
    const Tile* tile = atlas.Find({});
    return tile ? *tile : atlas.Add({}, Bitmap(1, 1, Pixel::From(Color::White())));
}

const Tile* TileCache::OfPicture(const Picture& picture, float scale, int rim) {
    const Request request(picture, scale, rim);
    const Tile* tile = atlas.Find(request.Key());
    if (!tile && !broken.contains(&picture) && !Log::Contain([&] { tile = Make(request); })) broken.insert(&picture);
    return tile && tile->texture != 0 ? tile : nullptr;
}

const Tile* TileCache::Make(const Request& request) {
    if (underWay.contains(request.Key())) return StandInFor(request);
    const bool isQuick = spentThisFrame < kBudgetPerFrame && !atlas.IsLarge(request.width, request.height);
    if (!worker || isQuick) return &MakeNow(request);

    const auto task = std::make_shared<std::packaged_task<Bitmap()>>(request.Prepare());
    underWay[request.Key()] = task->get_future();
    worker->Post([task] { (*task)(); });
    return StandInFor(request);
}

const Tile& TileCache::MakeNow(const Request& request) {
    const auto start = std::chrono::steady_clock::now();
    std::packaged_task<Bitmap()> task = request.Prepare();
    task();
    const Tile& tile = atlas.Add(request.Key(), task.get_future().get());
    if (request.rim == 0) lastMade[request.picture] = request.Key();
    spentThisFrame += std::chrono::steady_clock::now() - start;
    return tile;
}

const Tile* TileCache::StandInFor(const Request& request) {
    if (request.rim > 0) return nullptr;
    if (const auto other = lastMade.find(request.picture); other != lastMade.end()) {
        if (const Tile* tile = atlas.Find(other->second)) return tile;
    }
    if (!atlas.IsLarge(request.width, request.height)) return nullptr;
    return &MakeNow({*request.picture, kSketchSide / LongerSide(*request.picture), 0});
}

const Tile& TileCache::OfGlyph(const Font& font, char32_t character, float pixelsPerEm, float shift, float outline) {
    const auto steps = [](float pixels) -> uint64_t {
        return RoundToInt(std::clamp(pixels, 0.f, kLargestGlyph) * kStepsPerPixel);
    };
    const uint64_t size = steps(pixelsPerEm);
    const uint64_t offset = steps(shift);
    const uint64_t growth = steps(outline);
    const Atlas::Key key{&font, offset << 56 | growth << 40 | size << 24 | character};
    if (const Tile* tile = atlas.Find(key)) return *tile;
    const Font::Glyph glyph =
        font.Rasterise(character, size / kStepsPerPixel, offset / kStepsPerPixel, growth / kStepsPerPixel);
    return atlas.Add(key, glyph.bitmap, {static_cast<float>(glyph.left), static_cast<float>(glyph.top)});
}
