#include "engine/render/Atlas.h"

#include <algorithm>

namespace {

constexpr int kPageSide = 2048;
/// Above this scale a screen's tiles no longer fit the usual page.
constexpr float kLargeScale = 1.3f;
constexpr int kShelfStep = 8;
constexpr int kIdleFrames = 300;

}  // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.source) + key.variant * 0x9e3779b97f4a7c15;
}

void Atlas::BeginFrame(float scale) {
    if (frame == packedFrame) pagesNeeded = std::max<size_t>(pages.size(), 1);
    ++frame;
    const int side = scale > kLargeScale ? 2 * kPageSide : kPageSide;
    if (side != pageSide || pages.size() > pagesNeeded) {
        pageSide = side;
        EmptyPages();
    }
    if (frame % kIdleFrames == 0) DropIdleLargeTiles();
}

void Atlas::EmptyPages() {
    for (int page : pages) renderer.DestroyTexture(page);
    pages.clear();
    shelves.clear();
    std::erase_if(entries, [this](const auto& each) {
        const Entry& entry = each.second;
        return !entry.isLarge && (entry.lastUse < packedFrame || IsLarge(entry.bitmap.Width(), entry.bitmap.Height()));
    });
    for (auto& [key, entry] : entries) {
        if (!entry.isLarge) entry.tile.texture = 0;
    }
    packedFrame = frame;
}

void Atlas::DropIdleLargeTiles() {
    std::erase_if(entries, [this](const auto& each) {
        const Entry& entry = each.second;
        if (!entry.isLarge || frame - entry.lastUse < kIdleFrames) return false;
        renderer.DestroyTexture(entry.tile.texture);
        return true;
    });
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
    const auto [added, isNew] = entries.try_emplace(key);
    Entry& entry = added->second;
    if (isNew && !bitmap.IsEmpty()) {
        entry.bitmap = bitmap.Extruded();
        entry.tile.size = {static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
        entry.tile.bearing = bearing;
        entry.isLarge = IsLarge(bitmap.Width(), bitmap.Height());
        if (entry.isLarge) {
            const int texture = renderer.CreateTexture(entry.bitmap.Width(), entry.bitmap.Height());
            Upload(entry, texture, entry.tile.size + Vec2{2, 2}, 0, 0);
            entry.bitmap = {};
        }
    }
    return *Find(key);
}

void Atlas::Pack(Entry& entry) {
    Shelf& shelf = ShelfFor(entry.bitmap.Width(), (entry.bitmap.Height() + kShelfStep - 1) / kShelfStep * kShelfStep);
    Upload(entry, shelf.texture, Vec2{1, 1} * pageSide, shelf.used, shelf.top);
    shelf.used += entry.bitmap.Width();
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height + height / 4;
        if (suits && shelf.used + width <= pageSide) return shelf;
    }
    int top = shelves.empty() ? pageSide : shelves.back().top + shelves.back().height;
    if (top + height > pageSide) {
        pages.push_back(renderer.CreateTexture(pageSide, pageSide));
        top = 0;
    }
    return shelves.emplace_back(Shelf{pages.back(), top, height});
}

void Atlas::Upload(Entry& entry, int texture, Vec2 textureSize, int x, int y) {
    renderer.UpdateTexture(texture, x, y, entry.bitmap);
    Tile& tile = entry.tile;
    tile.texture = texture;
    tile.uv = {(x + 1) / textureSize.x, (y + 1) / textureSize.y, tile.size.x / textureSize.x,
               tile.size.y / textureSize.y};
}
