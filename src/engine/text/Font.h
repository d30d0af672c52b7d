#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Bitmap.h"

struct FT_FaceRec_;

/// An installed typeface. Lengths are in ems unless they say otherwise.
class Font {
public:
    /// A white glyph, and the pixels from the pen to the bitmap's left edge and up to its top edge.
    struct Glyph {
        Bitmap bitmap;
        int left = 0;
        int top = 0;
    };

    static constexpr float kLineHeight = 1.25f;
    /// From the top of a line; it centres capitals, digits and East Asian characters alike.
    static constexpr float kBaseline = 1.0f;

    /// The face of that family, opened once for the life of the process. Throws when it is not installed.
    static const Font& Get(const std::string& family, bool isBold);

    float Advance(char32_t character) const;
    /// `shift` moves the glyph right by a part of a pixel; `outline` grows it by that many pixels on all sides.
    Glyph Rasterise(char32_t character, float pixelsPerEm, float shift, float outline) const;

private:
    Font(const std::string& family, bool isBold);

    FT_FaceRec_* face = nullptr;
    mutable std::unordered_map<char32_t, float> advances;
};
