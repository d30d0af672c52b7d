/*
 * Supplies atlas tiles for pictures and glyphs, made in the frame itself or, at the smooth pace,
 * on a worker thread. `BeginFrame` opens a frame: it resets the time spent, takes in finished work
 * and orders what is forecast. A picture that the atlas lacks goes through `Make`, which chooses
 * between making it at once, posting it and showing a substitute. Pictures come back through the
 * futures in `underWay`, glyphs through `Ahead` under its mutex; nothing posted to the worker
 * touches the atlas.
 */
#include "engine/render/TileCache.h"

#include "engine/assets/Picture.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Worker.h"
#include "engine/render/Forecast.h"
#include "engine/text/TextPainter.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kBudgetPerFrame = 700us;
/// For taking in what the thread has made. What is left waits for the next frame, or for the first to need it.
constexpr auto kArrivalsPerFrame = 150us;
// Must stay below 65536, as a request's key gives width and height 16 bits each.
constexpr float kLongestSide = 4000;
/// The longer side of the largest picture that a frame waits for. A copy of that size stands in for a larger one.
constexpr float kSketchSide = 112;
constexpr float kLargestGlyph = 500;
// Glyph sizes and outlines are told apart to a quarter of a pixel, and so are positions.
constexpr float kStepsPerPixel = 4;

float LongerSide(const Picture& picture) {
    return std::max(picture.bounds.width, picture.bounds.height);
}

// 12.3 pixels become 49 steps, which `Pixels` turns back into 12.25. The clamp makes negative
// sizes 0 and the largest 2000 steps.
uint64_t Steps(float pixels) {
    return RoundToInt(std::clamp(pixels, 0.f, kLargestGlyph) * kStepsPerPixel);
}

float Pixels(uint64_t steps) {
    return static_cast<float>(steps) / kStepsPerPixel;
}

Vec2 BearingOf(const Font::Glyph& glyph) {
    return {static_cast<float>(glyph.left), static_cast<float>(glyph.top)};
}

}  // namespace

TileCache::Request::Request(const Picture& picture, float scale, int rim) : picture(&picture), rim(rim) {
    // Lowers the scale where the longer side would pass the limit: 8000 by 2000 at scale 1 becomes
    // 4000 by 1000. A very thin picture still keeps one pixel across.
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
    // The capture calls `ToSvg` on the calling thread and copies `rim`, so the task refers neither
    // to the picture nor to this request. What rasterising throws comes out of the future's `get`.
    return std::packaged_task<Bitmap()>([svg = picture->ToSvg(width, height), rim = rim] {
        return rim > 0 ? RasteriseSvg(svg).Rim(rim) : RasteriseSvg(svg);
    });
}

TileCache::TileCache(Renderer& renderer, Pace pace)
    : atlas(renderer), worker(pace == Pace::Smooth ? std::make_unique<Worker>() : nullptr) {}

TileCache::~TileCache() = default;

TileCache::GlyphRequest::GlyphRequest(const Font& font, char32_t character, float pixelsPerEm, float shift,
                                      float outline)
    : font(&font), character(character), size(Steps(pixelsPerEm)), shift(Steps(shift)), outline(Steps(outline)) {}

Atlas::Key TileCache::GlyphRequest::Key() const {
    // From the top: 8 bits of shift, 16 of outline, 16 of size, 24 of character. The shift fits as
    // long as it is under a pixel, which is at most 4 steps.
    return {font, shift << 56 | outline << 40 | size << 24 | character};
}

// Works from the rounded steps, not from the sizes asked for, so that equal keys give the same
// glyph whichever request came first.
Font::Glyph TileCache::GlyphRequest::Make() const {
    return font->Rasterise(character, Pixels(size), Pixels(shift), Pixels(outline));
}

void TileCache::Ahead::MakeNext(const std::shared_ptr<Ahead>& ahead, Worker& worker) {
    std::unique_lock lock(ahead->mutex);
    if (ahead->wanted.empty()) {
        // Cleared under the lock that found the list empty, so a glyph ordered afterwards starts a
        // new chain instead of being left waiting.
        ahead->isMaking = false;
        ahead->madeOne.notify_all();
        return;
    }
    const GlyphRequest request = ahead->wanted.front();
    ahead->wanted.pop_front();
    // Unlocked while rasterising, so that a frame need not wait for it. Meanwhile the glyph is in
    // neither list, and a frame that needs it makes its own.
    lock.unlock();
    Font::Glyph glyph = request.Make();
    lock.lock();
    ahead->made.emplace(request.Key(), std::move(glyph));
    ahead->madeOne.notify_all();
    // Posted again rather than looping, so that the pictures posted meanwhile come first.
    worker.Post([ahead, &worker] { MakeNext(ahead, worker); });
}

void TileCache::BeginFrame(float scale) {
    atlas.BeginFrame(scale);
    spentThisFrame = {};
    lacksPictures = false;
    const auto deadline = std::chrono::steady_clock::now() + kArrivalsPerFrame;
    for (auto& [key, job] : underWay) {
        if (std::chrono::steady_clock::now() > deadline) break;
        // `get` leaves the future invalid, which marks the job for removal after the loop; erasing
        // it here would break the iteration.
        if (job.result.wait_for(0s) == std::future_status::ready) Add(job.request, job.result.get());
    }
    std::erase_if(underWay, [](const auto& each) { return !each.second.result.valid(); });
    TakeGlyphsAhead(scale, deadline);
    for (const ForeseenPicture& foreseen : PictureForecast::Since(picturesSeen)) {
        Foresee(*foreseen.picture, scale * foreseen.scale);
    }
}

void TileCache::TakeGlyphsAhead(float scale, std::chrono::steady_clock::time_point deadline) {
    std::vector<ForeseenGlyph> forecast = GlyphForecast::Since(forecastSeen);
    if (!worker) return;
    const std::lock_guard lock(ahead->mutex);
    while (!ahead->made.empty() && std::chrono::steady_clock::now() < deadline) {
        const auto made = ahead->made.extract(ahead->made.begin());
        const Font::Glyph& glyph = made.mapped();
        atlas.Hold(made.key(), glyph.bitmap, BearingOf(glyph));
    }
    for (const ForeseenGlyph& glyph : forecast) {
        const float resolution = scale * glyph.zoom;
        // Only a text that is neither turned nor scaled stands on whole pixels, and so at places within a pixel.
        const int positions = glyph.zoom == 1 ? TextPainter::PositionsPerPixel(glyph.character) : 1;
        for (float outline : {glyph.outline * resolution, 0.f}) {
            for (int place = 0; place < positions; ++place) {
                const GlyphRequest request(*glyph.font, glyph.character, glyph.pixelsPerEm * resolution,
                                           static_cast<float>(place) / static_cast<float>(positions), outline);
                // Keys are never taken out of `orderedAhead`, so each is ordered at most once,
                // also while its glyph still waits or is being made.
                if (!atlas.Contains(request.Key()) && orderedAhead.insert(request.Key()).second) {
                    ahead->wanted.push_back(request);
                }
            }
            if (outline == 0) break;
        }
    }
    if (!ahead->wanted.empty() && !std::exchange(ahead->isMaking, true)) {
        // The cache's members go in reverse order, `ahead` before the worker, so the task holds a
        // share of it to keep it alive while the thread still runs.
        worker->Post([shared = ahead, &worker = *worker] { Ahead::MakeNext(shared, worker); });
    }
}

const Tile& TileCache::Solid() {
    const Tile* tile = atlas.Find({});
    return tile ? *tile : atlas.Add({}, Bitmap(1, 1, Pixel::From(Color::White())));
}

const Tile* TileCache::OfPicture(const Picture& picture, float scale, int rim) {
    const Request request(picture, scale, rim);
    const Tile* tile = atlas.Find(request.Key());
    // A picture whose making fails is remembered here and not tried again in every later frame.
    if (!tile && !broken.contains(&picture) && !Log::Contain([&] { tile = Make(request); })) broken.insert(&picture);
    return tile && tile->texture != 0 ? tile : nullptr;
}

void TileCache::Foresee(const Picture& picture, float scale, int rim) {
    if (!worker || broken.contains(&picture)) return;
    const Request request(picture, scale, rim);
    if (underWay.contains(request.Key()) || atlas.Contains(request.Key())) return;
    if (!Log::Contain([&] { Post(request, true); })) broken.insert(&picture);
}

// Needs a worker and a key that is not under way: `emplace` would keep the old job, and the new
// result would reach nobody.
void TileCache::Post(const Request& request, bool isForeseen) {
    const auto task = std::make_shared<std::packaged_task<Bitmap()>>(request.Prepare());
    underWay.emplace(request.Key(), Job{request, task->get_future(), isForeseen});
    worker->Post([task] { (*task)(); });
}

// At the smooth pace this tries a finished job first, then a small picture made at once if the
// budget allows, then another size while the thread works. Null leaves the picture out of this
// frame.
const Tile* TileCache::Make(const Request& request) {
    if (!worker) return &MakeNow(request);
    const auto job = underWay.find(request.Key());
    if (job != underWay.end() && job->second.result.wait_for(0s) == std::future_status::ready) {
        const Tile& tile = Add(job->second.request, job->second.result.get());
        underWay.erase(job);
        return &tile;
    }
    const Tile* otherSize = OtherSizeOf(request);
    const bool hasTime = spentThisFrame < kBudgetPerFrame;
    // What was only foreseen is made as if it had not been, rather than shown later than it would have been.
    const bool isNew = job == underWay.end() || job->second.isForeseen;
    if (isNew && !otherSize && hasTime && request.IsSmall()) return &MakeNow(request);
    lacksPictures = true;
    if (job == underWay.end()) {
        Post(request, false);
    } else {
        job->second.isForeseen = false;
    }
    if (otherSize || request.rim > 0 || request.IsSmall()) return otherSize;
    // A missing backdrop would be a flash of black.
    if (!hasTime && !atlas.IsLarge(request.width, request.height)) return nullptr;
    // A 1920 by 1080 picture gets a sketch of 112 by 63. `Add` records it in `lastMade`, so later
    // frames can find it as the other size until the full one arrives.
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
    // A silhouette must not stand in for the picture itself, so only tiles without a rim are
    // recorded.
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
    std::unique_lock lock(ahead->mutex);
    // `madeOne` is also notified after each glyph, but the wait goes on until the whole chain has
    // run dry or the deadline passes.
    ahead->madeOne.wait_until(lock, deadline, [this] { return !ahead->isMaking; });
}

const Tile& TileCache::OfGlyph(const Font& font, char32_t character, float pixelsPerEm, float shift, float outline) {
    const GlyphRequest request(font, character, pixelsPerEm, shift, outline);
    if (const Tile* tile = atlas.Find(request.Key())) return *tile;
    if (worker) {
        const std::lock_guard lock(ahead->mutex);
        if (auto made = ahead->made.extract(request.Key())) return AddGlyph(std::move(made));
    }
    // Never later than the frame that shows it, even when it was ordered ahead.
    const Font::Glyph glyph = request.Make();
    ++glyphsMadeByFrames;
    return atlas.Add(request.Key(), glyph.bitmap, BearingOf(glyph));
}

const Tile& TileCache::AddGlyph(MadeGlyphs::node_type made) {
    const Font::Glyph& glyph = made.mapped();
    return atlas.Add(made.key(), glyph.bitmap, BearingOf(glyph));
}
