#pragma once

#include <cstddef>
#include <set>
#include <tuple>
#include <vector>

class Font;

/// The glyphs that labels are going to show, told by the screens that know it before they show them: a page whose
/// data has come, a number that will float up again and again. Each window's tile cache reads what is new here at the
/// start of a frame and has it made on its own thread, so that the first frame that shows a text finds its glyphs
/// made. Sizes are in canvas units, as the labels give them; a glyph that a frame needs before it is made is made at
/// once, as ever. Only the frame's thread tells or reads.
class GlyphForecast {
public:
    struct Glyph {
        const Font* font;
        char32_t character;
        float pixelsPerEm;
        float outline;
        /// The stepped zoom at which the label is drawn; only at 1 can it stand on whole pixels.
        float zoom;

        auto operator<=>(const Glyph&) const = default;
    };

    static void Add(const Glyph& glyph);
    /// What was told after the first `seen`, which then counts it too.
    static std::vector<Glyph> Since(size_t& seen);

private:
    static GlyphForecast& Get();

    std::vector<Glyph> told;
    std::set<Glyph> known;
};
