#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/FunctionRef.h"

/// A colour that has been multiplied by its opacity. With no opacity left it only adds light.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// Rows of pixels, from the top down.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    bool operator==(const Bitmap&) const = default;
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Copies a bitmap that fits, with its top left corner at that pixel.
    void Paste(const Bitmap& source, int x, int y);
    /// The part that lies within it from that pixel.
    Bitmap Cut(int x, int y, int cutWidth, int cutHeight) const;
    /// One pixel larger on each side, the edge repeated, so that filtering never reads a neighbour in an atlas.
    Bitmap Extruded() const;
    /// The white silhouette, grown by `radius` pixels on each side.
    Bitmap Rim(int radius) const;
    /// For opaque bitmaps. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// A box of whole pixels; `right` and `bottom` lie just outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left; }
};

/// The smallest box around the pixels of a `width` by `height` area at which `isChosen` holds.
PixelBox BoxAround(int width, int height, FunctionRef<bool(int x, int y)> isChosen);
