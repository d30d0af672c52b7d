#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Skyline.h"

/// A rasterised picture or glyph, and where it lies in a texture.
struct Tile {
    /// 0 while it lies nowhere.
    int texture = 0;
    /// Shares of the texture from its top left.
    Rect uv;
    /// In pixels; zero for something that shows nothing.
    Vec2 size;
    /// For a glyph, the pixels from the pen right and up to the top left corner.
    Vec2 bearing;
    /// The texels with a border of copies of their edge, for the first frames of a small tile.
    const Bitmap* texels = nullptr;
    /// Every texel at least this many texels within each edge is opaque; -1 when not even the middle ones are.
    int opaqueInset = -1;
    /// A single white texel, which untextured triangles can stand in for.
    bool isWhite = false;
    /// The texels, from the top left, outside which every texel is clear; empty when all are.
    Rect inked;

    /// A part of the texels, from the top left, and whether those that a filter would mix there are alike, along the
    /// axes that are not shown one texel to a pixel: found once for the parts that are drawn again and again.
    struct Evenness {
        Vec2 from;
        Vec2 size;
        std::array<bool, 2> isExact;
        bool isEven;
    };
    mutable std::vector<Evenness> evenness;
};

/// Packs small tiles into one page, so that a screen takes few draw calls, and gives each large one a texture for as
/// long as it is in use. A page that is nearly full is packed afresh when a frame begins, with the tiles in use read
/// back from it; within a frame it overflows into another.
class Atlas {
public:
    struct Key {
        const void* source = nullptr;
        uint64_t variant = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    explicit Atlas(Renderer& renderer) : renderer(renderer) {}

    /// Tiles found before this call must not be used after it. `scale` is the pixels to a canvas unit.
    void BeginFrame(float scale);
    /// Null until it is added, and again once it has been dropped for lack of use.
    const Tile* Find(const Key& key);
    const Tile& Add(const Key& key, const Bitmap& bitmap, Vec2 bearing = {});
    /// Keeps a small tile, as used by this frame, for the first `Find` to pack: what is made ahead takes no room in the
    /// pages, and so packs them afresh no sooner, until a frame shows it.
    void Hold(const Key& key, const Bitmap& bitmap, Vec2 bearing = {});
    /// Unlike `Find`, it does not count as a use, which keeps a tile from being dropped.
    bool Contains(const Key& key) const { return entries.contains(key); }
    bool IsLarge(int width, int height) const;
    /// How often the pages have been packed afresh, which can put another tile where one was drawn before.
    int64_t Packings() const { return packings; }

private:
    struct Entry {
        Tile tile;
        /// A small tile's texels until they are on a page and have served the first frames that draw them.
        Bitmap bitmap;
        int64_t madeFrame = 0;
        int64_t lastUse = 0;
        /// Of the bitmap's top left on its page.
        int x = 0;
        int y = 0;
        bool isLarge = false;
    };

    /// A tile that packing afresh moves from where its page shows it.
    struct Move {
        Entry* entry;
        /// Among the pages after packing.
        int page = 0;
        Skyline::Place to{};
        bool isRead = false;
        /// The moves whose texels lie where this one goes and are not read yet.
        int waits = 0;
        /// The moves that wait for this one's texels.
        std::vector<int> waiting;
    };

    Entry& Enter(const Key& key, const Bitmap& bitmap, Vec2 bearing);
    void Pack(Entry& entry);
    void Put(Entry& entry, int page, int x, int y);
    void MoveInPlace(std::vector<Move>& moves);
    /// Whether packing afresh keeps it on the page.
    bool IsInUse(const Entry& entry) const;
    /// The texels with their border, as its page shows them.
    Bitmap ReadBack(const Entry& entry);
    /// In pages.
    float Fill() const;
    void EmptyPages(int side);
    /// Large tiles give back their texture, and small ones their copy, after a while unused.
    void DropIdleTiles();

    Renderer& renderer;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<int> pages;
    /// Of the last page.
    Skyline room;
    int pageSide = 0;
    /// What the first frame after the last packing took; packing again cannot do better.
    float leastFill = 0;
    int64_t frame = 0;
    int64_t packedFrame = 0;
    int64_t packings = 0;
};
