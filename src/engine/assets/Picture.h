#pragma once

#include <optional>
#include <string>

#include "engine/assets/Bitmap.h"
#include "engine/base/Geometry.h"

class PictureFile;

/// One drawing of a picture file in one of its palettes.
struct Picture {
    std::string path;
    /// In pixels around the pivot, y up.
    Rect bounds;
    /// The borders of a nine-slice picture.
    std::optional<Insets> slice;

    const PictureFile* file = nullptr;
    int drawing = 0;
    int palette = 0;

    /// A plain SVG document in which the picture fills that many pixels. Throws `ResourceError`.
    std::string ToSvg(int width, int height) const;
};

/// Draws what `Picture::ToSvg` gave; empty when it cannot. Any thread may call it.
Bitmap RasteriseSvg(const std::string& svg);
