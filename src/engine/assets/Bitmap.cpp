/*
 * Makes and reshapes images held as rows of premultiplied pixels. The operations that reshape
 * return a new bitmap, while `Paste` writes into this one. Pixels are reached through `At`, which
 * does not check its range, so callers must keep within the bitmap.
 */
#include "engine/assets/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

Pixel Pixel::From(Color color) {
    const auto byte = [](float share) {
        // Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. The comparison also turns NaN
        // into 0.
        return static_cast<uint8_t>((share > 0 ? std::min(share, 1.f) : 0) * 255 + 0.5f);
    };
    const float alpha = std::min(color.a, 1.f);
    // Limited before it is multiplied, so a colour brighter than 1 cannot exceed its opacity.
    const auto channel = [&](float share) { return byte(std::min(share, 1.f) * alpha); };
    return {channel(color.r), channel(color.g), channel(color.b), byte(alpha)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // The source must fit: a row that sticks out on the right would run on into the next one.
    for (int row = 0; row < source.height; ++row) std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
}

Bitmap Bitmap::Cut(int x, int y, int cutWidth, int cutHeight) const {
    Bitmap result(cutWidth, cutHeight);
    for (int row = 0; row < cutHeight; ++row) std::copy_n(&At(x, y + row), cutWidth, &result.At(0, row));
    return result;
}

Bitmap Bitmap::Extruded() const {
    Bitmap result(width + 2, height + 2);
    for (int y = 0; y < result.height; ++y) {
        // At height 4, the six rows read 0, 0, 1, 2, 3 and 3. There must be at least one pixel to
        // repeat.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
        std::copy_n(row, width, &result.At(1, y));
        result.At(0, y) = row[0];
        result.At(width + 1, y) = row[width - 1];
    }
    return result;
}

Bitmap Bitmap::Rim(int radius) const {
    Bitmap rim(width + 2 * radius, height + 2 * radius);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The extra 1 rounds out the disc: radius 1 takes in the diagonals, and radius 2 takes
            // (1, 2) but not (2, 2).
            if (dx * dx + dy * dy > radius * radius + 1) continue;
            for (int y = 0; y < height; ++y) {
                const Pixel* from = &At(0, y);
                Pixel* to = &rim.At(radius + dx, radius + dy + y);
                // The strongest opacity wins where shifted copies overlap, so soft edges do not
                // add up.
                for (int x = 0; x < width; ++x) to[x].a = std::max(to[x].a, from[x].a);
            }
        }
    }
    for (Pixel& pixel : rim.pixels) pixel.r = pixel.g = pixel.b = pixel.a;
    return rim;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them, so freeing it leaves the bitmap intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                              width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    const bool isSaved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!isSaved) throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

PixelBox BoxAround(int width, int height, FunctionRef<bool(int x, int y)> isChosen) {
    // Starts inside out, so the first chosen pixel sets all four sides: (3, 2) alone gives 3, 2,
    // 4, 3. If none is chosen, `right` stays 0 and the box counts as empty.
    PixelBox box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isChosen(x, y)) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x + 1);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box.IsEmpty() ? PixelBox{} : box;
}
