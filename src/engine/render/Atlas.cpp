#include "engine/render/Atlas.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>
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

/// As its `Extruded` copy would be uploaded, without the copy, which for a backdrop is as large as its texture.
void UploadExtruded(Renderer& renderer, int texture, const Bitmap& bitmap) {
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    renderer.UpdateTexture(texture, 1, 1, bitmap);
    for (const auto& [from, to] : {std::pair{0, 0}, std::pair{height - 1, height + 1}}) {
        Bitmap row(width + 2, 1);
        std::copy_n(&bitmap.At(0, from), width, &row.At(1, 0));
        row.At(0, 0) = bitmap.At(0, from);
        row.At(width + 1, 0) = bitmap.At(width - 1, from);
        renderer.UpdateTexture(texture, 0, to, row);
    }
    for (const auto& [from, to] : {std::pair{0, 0}, std::pair{width - 1, width + 1}}) {
        Bitmap column(1, height);
        for (int y = 0; y < height; ++y) column.At(0, y) = bitmap.At(from, y);
        renderer.UpdateTexture(texture, to, 1, column);
    }
}

/// Where the texels lie in a texture, within their border.
void Place(Tile& tile, int texture, Vec2 textureSize, int x, int y) {
    tile.texture = texture;
    tile.uv = {(x + 1) / textureSize.x, (y + 1) / textureSize.y, tile.size.x / textureSize.x,
               tile.size.y / textureSize.y};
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
    const bool keepsPage = std::exchange(pageSide, side) == side && !pages.empty();
    std::erase_if(entries, [this](const auto& each) {
        const Entry& entry = each.second;
        return !entry.isLarge && (!IsInUse(entry) || IsLarge(static_cast<int>(entry.tile.size.x) + 2,
                                                             static_cast<int>(entry.tile.size.y) + 2));
    });
    // The tiles that stay and that only a page shows move to where packing afresh puts them; those with a copy are
    // packed again when next drawn.
    std::vector<Move> moves;
    for (auto& [key, entry] : entries) {
        if (entry.isLarge || entry.tile.texture == 0) continue;
        if (entry.bitmap.IsEmpty()) {
            moves.push_back({&entry});
        } else {
            entry.tile.texture = 0;
        }
    }
    // The tallest first, as they pack tightest.
    std::ranges::stable_sort(moves, std::greater(), [](const Move& move) { return move.entry->tile.size.y; });
    Skyline plan(side);
    int lastPage = 0;
    for (Move& move : moves) {
        const Vec2 extruded = move.entry->tile.size + Vec2{2, 2};
        const auto take = [&] { return plan.Take(static_cast<int>(extruded.x), static_cast<int>(extruded.y)); };
        std::optional<Skyline::Place> place = take();
        if (!place) {
            plan = Skyline(side);
            ++lastPage;
            place = take();
        }
        move.page = lastPage;
        move.to = {place->x, place->y};
    }
    // What lies on a page that goes is read before it goes.
    for (Move& move : moves) {
        if (keepsPage && move.entry->tile.texture == pages.front()) continue;
        move.entry->bitmap = ReadBack(*move.entry);
        move.isRead = true;
    }
    for (; pages.size() > (keepsPage ? 1 : 0); pages.pop_back()) renderer.DestroyTexture(pages.back());
    if (!moves.empty()) {
        while (std::ssize(pages) <= lastPage) pages.push_back(renderer.CreateTexture(side, side));
    }
    room = moves.empty() ? Skyline(pages.empty() ? 0 : side) : plan;
    MoveInPlace(moves);
    packedFrame = frame;
    ++packings;
}

void Atlas::MoveInPlace(std::vector<Move>& moves) {
    // Each move waits for the tiles still on the kept page whose texels lie where it goes, so that only the copies
    // that break a circle of such waits are held at once, rather than one of every tile.
    const auto extruded = [](const Entry& entry, int x, int y) {
        return PixelBox{x, y, x + static_cast<int>(entry.tile.size.x) + 2, y + static_cast<int>(entry.tile.size.y) + 2};
    };
    const auto overlap = [](const PixelBox& a, const PixelBox& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (Move& onPage : moves) {
        if (onPage.isRead) continue;
        const PixelBox from = extruded(*onPage.entry, onPage.entry->x, onPage.entry->y);
        for (int index = 0; index < std::ssize(moves); ++index) {
            Move& move = moves[index];
            if (&move == &onPage || move.page != 0 || !overlap(from, extruded(*move.entry, move.to.x, move.to.y))) {
                continue;
            }
            ++move.waits;
            onPage.waiting.push_back(index);
        }
    }
    std::vector<int> ready;
    for (int index = 0; index < std::ssize(moves); ++index) {
        if (moves[index].waits == 0) ready.push_back(index);
    }
    const auto read = [&](Move& move) {
        move.entry->bitmap = ReadBack(*move.entry);
        move.isRead = true;
        for (int waiting : move.waiting) {
            if (--moves[waiting].waits == 0) ready.push_back(waiting);
        }
    };
    std::unordered_set<const Entry*> unreadable;
    for (size_t moved = 0; moved < moves.size();) {
        if (ready.empty()) {
            Move* most = nullptr;
            for (Move& move : moves) {
                if (!move.isRead && (!most || move.waiting.size() > most->waiting.size())) most = &move;
            }
            read(*most);
            continue;
        }
        Move& move = moves[ready.back()];
        ready.pop_back();
        if (!move.isRead) read(move);
        ++moved;
        if (move.entry->bitmap.IsEmpty()) {
            unreadable.insert(move.entry);
        } else {
            Put(*move.entry, move.page, move.to.x, move.to.y);
        }
    }
    // What could not be read back is made again when next drawn.
    std::erase_if(entries, [&](const auto& each) { return unreadable.contains(&each.second); });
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
        entry.tile.size = {static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
        entry.tile.bearing = bearing;
        entry.tile.opaqueInset = OpaqueInset(bitmap);
        entry.tile.inked = InkedPart(bitmap);
        entry.tile.isWhite =
            bitmap.Width() == 1 && bitmap.Height() == 1 && bitmap.At(0, 0) == Pixel::From(Color::White());
        entry.isLarge = IsLarge(bitmap.Width(), bitmap.Height());
        if (entry.isLarge) {
            const int texture = renderer.CreateTexture(bitmap.Width() + 2, bitmap.Height() + 2);
            UploadExtruded(renderer, texture, bitmap);
            Place(entry.tile, texture, entry.tile.size + Vec2{2, 2}, 0, 0);
        } else {
            entry.bitmap = bitmap.Extruded();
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
    Put(entry, static_cast<int>(pages.size()) - 1, place->x, place->y);
}

void Atlas::Put(Entry& entry, int page, int x, int y) {
    entry.x = x;
    entry.y = y;
    renderer.UpdateTexture(pages[page], x, y, entry.bitmap);
    Place(entry.tile, pages[page], Vec2{1, 1} * pageSide, x, y);
    // What was read back from the page has served its frames already.
    if (frame - entry.madeFrame >= kCopyFrames) {
        entry.bitmap = {};
        entry.tile.texels = nullptr;
    }
}
