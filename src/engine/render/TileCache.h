#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_set>

#include "engine/render/Atlas.h"
#include "engine/text/Font.h"

class Worker;
struct Picture;

/// Rasterises pictures and glyphs when they are first drawn, at the size in which they are drawn. At the smooth pace it
/// also makes the glyphs and pictures of the `Forecast` on its thread, ahead of the frames that show them.
class TileCache {
public:
    /// `Smooth` never lets pictures hold a frame up: what takes too long is made on another thread, and another size of
    /// the picture, or nothing, stands in for a frame or two.
    enum class Pace { Complete, Smooth };

    TileCache(Renderer& renderer, Pace pace);
    ~TileCache();

    void BeginFrame(float scale);
    /// One white pixel.
    const Tile& Solid();
    /// The picture, or its white silhouette grown by `rim` pixels; null when there is nothing to show.
    const Tile* OfPicture(const Picture& picture, float scale, int rim = 0);
    /// At the smooth pace, has the picture made on the thread if it is neither made nor under way, for a frame that is
    /// soon to show it. A frame that needs it before it is made makes it as it would have.
    void Foresee(const Picture& picture, float scale, int rim = 0);
    /// `shift` is the part of a pixel by which the pen lies right of a whole one.
    const Tile& OfGlyph(const Font& font, char32_t character, float pixelsPerEm, float shift, float outline);
    int64_t Packings() const { return atlas.Packings(); }
    /// How many glyphs the frames have had to make themselves: those not ordered ahead, or not yet made.
    int GlyphsMadeByFrames() const { return glyphsMadeByFrames; }
    /// Waits for the pictures and the glyphs under way, as a window's rest between frames lets them be made.
    void AwaitPictures(std::chrono::steady_clock::time_point deadline) const;
    /// Whether a picture is still under way, or this frame has drawn something else in place of one: a picture taken
    /// in later in the frame came too late for what the frame had already drawn.
    bool IsLackingPictures() const { return lacksPictures || !underWay.empty(); }

private:
    struct GlyphRequest {
        const Font* font;
        char32_t character;
        /// In steps of a part of a pixel, as the key counts them.
        uint64_t size;
        uint64_t shift;
        uint64_t outline;

        GlyphRequest(const Font& font, char32_t character, float pixelsPerEm, float shift, float outline);
        Atlas::Key Key() const;
        Font::Glyph Make() const;
    };
    using MadeGlyphs = std::unordered_map<Atlas::Key, Font::Glyph, Atlas::KeyHash>;
    /// The glyphs ordered ahead, shared with the thread that makes them one at a time, so that pictures posted
    /// meanwhile need not wait for them all.
    struct Ahead {
        std::mutex mutex;
        std::condition_variable madeOne;
        std::deque<GlyphRequest> wanted;
        MadeGlyphs made;
        bool isMaking = false;

        static void MakeNext(const std::shared_ptr<Ahead>& ahead, Worker& worker);
    };

    struct Request {
        const Picture* picture;
        int width;
        int height;
        int rim;

        Request(const Picture& picture, float scale, int rim);
        Atlas::Key Key() const;
        bool IsSmall() const;
        /// Reads the picture now, and gives the work that any thread can finish.
        std::packaged_task<Bitmap()> Prepare() const;
    };
    struct Job {
        Request request;
        std::future<Bitmap> result;
        bool isForeseen = false;
    };

    const Tile* Make(const Request& request);
    const Tile& MakeNow(const Request& request);
    void Post(const Request& request, bool isForeseen);
    const Tile& Add(const Request& request, const Bitmap& bitmap);
    const Tile* OtherSizeOf(const Request& request);
    /// Adds the glyphs made ahead until the deadline, and orders those newly forecast at this frame's scale.
    void TakeGlyphsAhead(float scale, std::chrono::steady_clock::time_point deadline);
    const Tile& AddGlyph(MadeGlyphs::node_type made);

    Atlas atlas;
    std::unique_ptr<Worker> worker;
    std::unordered_map<Atlas::Key, Job, Atlas::KeyHash> underWay;
    std::unordered_map<const Picture*, Atlas::Key> lastMade;
    std::set<const Picture*> broken;
    std::chrono::steady_clock::duration spentThisFrame{};
    std::shared_ptr<Ahead> ahead = std::make_shared<Ahead>();
    std::unordered_set<Atlas::Key, Atlas::KeyHash> orderedAhead;
    size_t forecastSeen = 0;
    size_t picturesSeen = 0;
    int glyphsMadeByFrames = 0;
    bool lacksPictures = false;
};
