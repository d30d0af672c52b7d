#include "engine/render/TileCache.h"

#include "engine/assets/Picture.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Worker.h"
#include "engine/text/Font.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kBudgetPerFrame = 700us;
constexpr float kLongestSide = 4000;
/// The longer side of the largest picture that a frame waits for. A copy of that size stands in for a larger one.
constexpr float kSketchSide = 112;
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

bool TileCache::Request::IsSmall() const {
    return std::max(width, height) <= kSketchSide;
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
    for (auto& [key, job] : underWay) {
        if (job.result.wait_for(0s) == std::future_status::ready) Add(job.request, job.result.get());
    }
    std::erase_if(underWay, [](const auto& each) { return !each.second.result.valid(); });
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
    if (!worker) return &MakeNow(request);
    const Tile* otherSize = OtherSizeOf(request);
    const bool hasTime = spentThisFrame < kBudgetPerFrame;
    if (!underWay.contains(request.Key())) {
        if (!otherSize && hasTime && request.IsSmall()) return &MakeNow(request);
        const auto task = std::make_shared<std::packaged_task<Bitmap()>>(request.Prepare());
        underWay.emplace(request.Key(), Job{request, task->get_future()});
        worker->Post([task] { (*task)(); });
    }
    if (otherSize || request.rim > 0 || request.IsSmall()) return otherSize;
    // A missing backdrop would be a flash of black.
    if (!hasTime && !atlas.IsLarge(request.width, request.height)) return nullptr;
    return &MakeNow({*request.picture, kSketchSide / LongerSide(*request.picture), 0});
}

const Tile& TileCache::MakeNow(const Request& request) {
    const auto start = std::chrono::steady_clock::now();
    std::packaged_task<Bitmap()> task = request.Prepare();
    task();
    const Tile& tile = Add(request, task.get_future().get());
    spentThisFrame += std::chrono::steady_clock::now() - start;
    return tile;
}

const Tile& TileCache::Add(const Request& request, const Bitmap& bitmap) {
    if (request.rim == 0) lastMade[request.picture] = request.Key();
    return atlas.Add(request.Key(), bitmap);
}

const Tile* TileCache::OtherSizeOf(const Request& request) {
    const auto other = lastMade.find(request.picture);
    return request.rim > 0 || other == lastMade.end() ? nullptr : atlas.Find(other->second);
}

void TileCache::AwaitPictures(std::chrono::steady_clock::time_point deadline) const {
    for (const auto& [key, job] : underWay) {
        if (job.result.wait_until(deadline) == std::future_status::timeout) return;
    }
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
