#include "engine/render/Atlas.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kPageSide = 2048;
/// Above this scale a screen's tiles no longer fit the usual page.
constexpr float kLargeScale = 1.3f;
// Packing afresh pays when the pages are this full, and only when it can win that much room.
constexpr float kCrowdedFill = 0.85f;
constexpr float kLeastGain = 0.3f;
constexpr int kIdleFrames = 300;
/// Packing afresh keeps the tiles drawn this recently, and lets the others be made again when they are next drawn.
constexpr int kInUseFrames = 30;
/// A small tile's copy serves the first frames that draw it, which find out where its texels are alike; the copies of
/// a screen's pictures would otherwise take half as much memory again as the page that shows them.
constexpr int kCopyFrames = 10;
/// How often the idle tiles and the copies that have served are looked for, so that one goes within a third of a second
/// of its time.
constexpr int kFramesBetweenIdleChecks = 10;

/// Each texel that is not opaque pushes the inset past its distance from the nearest edge.
int OpaqueInset(const Bitmap& bitmap) {
    int inset = 0;
    const int middle = (std::min(bitmap.Width(), bitmap.Height()) - 1) / 2;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const int fromTopOrBottom = std::min(y, bitmap.Height() - 1 - y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.At(x, y).a == 255) continue;
            inset = std::max(inset, std::min(fromTopOrBottom, std::min(x, bitmap.Width() - 1 - x)) + 1);
            if (inset > middle) return -1;
        }
    }
    return inset;
}

Rect InkedPart(const Bitmap& bitmap) {
    const PixelBox box =
        BoxAround(bitmap.Width(), bitmap.Height(), [&](int x, int y) { return bitmap.At(x, y) != Pixel(); });
    if (box.IsEmpty()) return {};
    return Rect::Between({static_cast<float>(box.left), static_cast<float>(box.top)},
                         {static_cast<float>(box.right), static_cast<float>(box.bottom)});
}

}  // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.source) + key.variant * 0x9e3779b97f4a7c15;
}

void Atlas::BeginFrame(float scale) {
    if (frame == packedFrame) leastFill = Fill();
    ++frame;
    const int side = scale > kLargeScale ? 2 * kPageSide : kPageSide;
    if (side != pageSide || Fill() > std::max(kCrowdedFill, leastFill + kLeastGain)) EmptyPages(side);
    if (frame % kFramesBetweenIdleChecks == 0) DropIdleTiles();
}

float Atlas::Fill() const {
    return pages.empty() ? 0 : static_cast<float>(pages.size() - 1) + room.Fill();
}

void Atlas::EmptyPages(int side) {
    // A new page is slow to make, and for a moment it would take its memory beside the old one.
    const size_t keptPages = std::exchange(pageSide, side) == side ? 1 : 0;
    std::erase_if(entries, [this](const auto& each) {
        const Entry& entry = each.second;
        return !entry.isLarge && (!IsInUse(entry) || IsLarge(static_cast<int>(entry.tile.size.x) + 2,
                                                             static_cast<int>(entry.tile.size.y) + 2));
    });
    // Before the pages are emptied, what they show of the tiles that stay.
    std::vector<Entry*> readBack;
    for (auto& [key, entry] : entries) {
        if (entry.isLarge || !entry.bitmap.IsEmpty() || entry.tile.texture == 0) continue;
        entry.bitmap = ReadBack(entry);
        readBack.push_back(&entry);
    }
    // What could not be read back is made again when next drawn.
    std::erase_if(readBack, [](const Entry* entry) { return entry->bitmap.IsEmpty(); });
    std::erase_if(entries, [](const auto& each) {
        const Entry& entry = each.second;
        return !entry.isLarge && entry.tile.texture != 0 && entry.bitmap.IsEmpty();
    });
    for (; pages.size() > keptPages; pages.pop_back()) renderer.DestroyTexture(pages.back());
    room = Skyline(pages.empty() ? 0 : side);
    for (auto& [key, entry] : entries) {
        if (!entry.isLarge) entry.tile.texture = 0;
    }
    packedFrame = frame;
    ++packings;
    // At once, and the tallest first as they pack tightest, so that the copies read back go again within the call.
    std::ranges::stable_sort(readBack, std::greater(), [](const Entry* entry) { return entry->tile.size.y; });
    for (Entry* entry : readBack) Pack(*entry);
}

bool Atlas::IsInUse(const Entry& entry) const {
    return entry.lastUse >= packedFrame && frame - entry.lastUse < kInUseFrames;
}

Bitmap Atlas::ReadBack(const Entry& entry) {
    const Vec2 extruded = entry.tile.size + Vec2{2, 2};
    return renderer.ReadTexture(entry.tile.texture, entry.x, entry.y, static_cast<int>(extruded.x),
                                static_cast<int>(extruded.y));
}

void Atlas::DropIdleTiles() {
    const auto isIdle = [this](const Entry& entry) { return frame - entry.lastUse >= kIdleFrames; };
    // Off the page a small tile would be dropped by the next packing anyway.
    std::erase_if(entries, [&](const auto& each) {
        const Entry& entry = each.second;
        if (!isIdle(entry) || (!entry.isLarge && (entry.bitmap.IsEmpty() || entry.tile.texture != 0))) return false;
        if (entry.isLarge) renderer.DestroyTexture(entry.tile.texture);
        return true;
    });
    // On the page it can still be drawn without its copy.
    for (auto& [key, entry] : entries) {
        if (entry.isLarge || entry.bitmap.IsEmpty() || entry.tile.texture == 0 ||
            frame - entry.madeFrame < kCopyFrames) {
            continue;
        }
        entry.bitmap = {};
        entry.tile.texels = nullptr;
    }
}

bool Atlas::IsLarge(int width, int height) const {
    return std::max(width, height) > pageSide / 2 || width * height > pageSide * pageSide / 40;
}

const Tile* Atlas::Find(const Key& key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    Entry& entry = found->second;
    entry.lastUse = frame;
    if (entry.tile.texture == 0 && !entry.bitmap.IsEmpty()) Pack(entry);
    return &entry.tile;
}

const Tile& Atlas::Add(const Key& key, const Bitmap& bitmap, Vec2 bearing) {
    Enter(key, bitmap, bearing);
    return *Find(key);
}

void Atlas::Hold(const Key& key, const Bitmap& bitmap, Vec2 bearing) {
    Enter(key, bitmap, bearing).lastUse = frame;
}

Atlas::Entry& Atlas::Enter(const Key& key, const Bitmap& bitmap, Vec2 bearing) {
    const auto [added, isNew] = entries.try_emplace(key);
    Entry& entry = added->second;
    if (isNew && !bitmap.IsEmpty()) {
        entry.madeFrame = frame;
        entry.bitmap = bitmap.Extruded();
        entry.tile.size = {static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
        entry.tile.bearing = bearing;
        entry.tile.opaqueInset = OpaqueInset(bitmap);
        entry.tile.inked = InkedPart(bitmap);
        entry.tile.isWhite =
            bitmap.Width() == 1 && bitmap.Height() == 1 && bitmap.At(0, 0) == Pixel::From(Color::White());
        entry.isLarge = IsLarge(bitmap.Width(), bitmap.Height());
        if (entry.isLarge) {
            const int texture = renderer.CreateTexture(entry.bitmap.Width(), entry.bitmap.Height());
            Upload(entry, texture, entry.tile.size + Vec2{2, 2}, 0, 0);
            entry.bitmap = {};
        } else {
            entry.tile.texels = &entry.bitmap;
        }
    }
    return entry;
}

void Atlas::Pack(Entry& entry) {
    const auto take = [&] { return room.Take(entry.bitmap.Width(), entry.bitmap.Height()); };
    std::optional<Skyline::Place> place = take();
    if (!place) {
        pages.push_back(renderer.CreateTexture(pageSide, pageSide));
        room = Skyline(pageSide);
        place = take();
    }
    entry.x = place->x;
    entry.y = place->y;
    Upload(entry, pages.back(), Vec2{1, 1} * pageSide, place->x, place->y);
    // What was read back from the page has served its frames already.
    if (frame - entry.madeFrame >= kCopyFrames) {
        entry.bitmap = {};
        entry.tile.texels = nullptr;
    }
}

void Atlas::Upload(Entry& entry, int texture, Vec2 textureSize, int x, int y) {
    renderer.UpdateTexture(texture, x, y, entry.bitmap);
    Tile& tile = entry.tile;
    tile.texture = texture;
    tile.uv = {(x + 1) / textureSize.x, (y + 1) / textureSize.y, tile.size.x / textureSize.x,
               tile.size.y / textureSize.y};
}
