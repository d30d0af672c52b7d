#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <set>

#include "engine/render/Atlas.h"

class Font;
class Worker;
struct Picture;

/// Rasterises pictures and glyphs when they are first drawn, at the size in which they are drawn.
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
    /// `shift` is the part of a pixel by which the pen lies right of a whole one.
    const Tile& OfGlyph(const Font& font, char32_t character, float pixelsPerEm, float shift, float outline);
    /// Waits for the pictures under way, as a window's rest between frames lets them be made.
    void AwaitPictures(std::chrono::steady_clock::time_point deadline) const;
    bool IsMakingPictures() const { return !underWay.empty(); }

private:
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
    };

    const Tile* Make(const Request& request);
    const Tile& MakeNow(const Request& request);
    const Tile& Add(const Request& request, const Bitmap& bitmap);
    const Tile* OtherSizeOf(const Request& request);

    Atlas atlas;
    std::unique_ptr<Worker> worker;
    std::unordered_map<Atlas::Key, Job, Atlas::KeyHash> underWay;
    std::unordered_map<const Picture*, Atlas::Key> lastMade;
    std::set<const Picture*> broken;
    std::chrono::steady_clock::duration spentThisFrame{};
};
