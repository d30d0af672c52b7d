#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Bitmap.h"

class MappedFile;
struct _TTF_Font;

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

    Font(const Font&) = delete;
    ~Font();

    /// The bold face of that family, opened once for the life of the process. Throws when it is not installed.
    static const Font& Get(const std::string& family);
    /// The face of all labels.
    static const Font& Current();
    /// Chooses the installed family that stands for a font's resource name. True when that changes `Current`.
    static bool Choose(std::string_view fontName);

    float Advance(char32_t character) const;
    /// `shift` moves the glyph right by a part of a pixel; with `outline`, it is only a band that reaches that many
    /// pixels to both sides of the glyph's edge. Any thread may call it.
    Glyph Rasterise(char32_t character, float pixelsPerEm, float shift, float outline) const;

private:
    /// The face resized for each glyph, with the size and outline that it has now.
    struct Brush {
        _TTF_Font* face = nullptr;
        int size = 0;
        int outline = 0;

        bool Set(int newSize, int newOutline);
    };

    Font(const std::string& family);

    std::unique_ptr<MappedFile> contents;
    /// One face, shared by the frame's thread and the one that makes glyphs ahead: a face takes megabytes, and the
    /// frame waits for at most one glyph of the other thread's. It also measures advances, at `kRulerSize`.
    mutable Brush brush;
    mutable std::mutex brushing;
    mutable std::unordered_map<char32_t, float> advances;
};
