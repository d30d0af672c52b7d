/*
 * Turns a finished layout into textured quads on a draw list. Draw aligns the lines in a box and
 * goes over them twice, outlines before faces, skipping lines that are out of view. DrawLine walks
 * the letters of a line, fetches a tile for each visible glyph and places it in pixels, and
 * PaintOf picks its colours. Vertical positions grow upwards here, while the layout's baselines
 * count downwards.
 */
#include "engine/text/TextPainter.h"

#include "engine/render/DrawList.h"
#include "engine/render/TileCache.h"
#include "engine/text/Font.h"

namespace {

/// In ems: where a gradient starts above the baseline, on which it ends.
constexpr float kCapitalHeight = 0.74f;
constexpr char32_t kFirstWideCharacter = 0x1100;
constexpr int kNarrowPositions = 3;

template <class Alignment>
float ShareBefore(Alignment alignment) {
    // Gives 0, 0.5 or 1, so the enumerators must keep their order from the left or top.
    return static_cast<int>(alignment) / 2.f;
}

}  // namespace

// The letters, layout and style are only referred to and must outlive the painter. The layout must
// have been made from these same letters, because its lines index into them.
TextPainter::TextPainter(DrawList& list, const Matrix& toCanvas, std::span<const Letter> letters,
                         const TextLayout& layout, const TextStyle& style)
    : list(list),
      letters(letters),
      layout(layout),
      style(style),
      toPixels(list.ToPixels() * toCanvas),
      resolution(list.Scale() * SteppedZoom(toCanvas)),
      isOnPixels(OnlyMoves(toCanvas)) {}

void TextPainter::Draw(const Rect& box, Color color, Color tint) const {
    const float top = box.Max().y - (box.height - layout.size.y) * ShareBefore(style.verticalAlign);
    // All outlines come first, so that none covers its neighbour's face.
    for (bool isOutline : {true, false}) {
        if (isOutline && style.outline <= 0) continue;
        for (const TextLayout::Line& line : layout.lines) {
            const Vec2 start{box.x + (box.width - line.width) * ShareBefore(style.align), top - line.baseline};
            // Padding by the font size on every side keeps a line whose glyphs reach beyond its
            // measured width from being dropped too early.
            const Vec2 reach{line.fontSize, line.fontSize};
            const Rect around = Rect::Between(start - reach, start + reach + Vec2{line.width, 0});
            if (list.Shows(toPixels.Bounds(around))) DrawLine(line, start, {color, tint, isOutline});
        }
    }
}

void TextPainter::DrawLine(const TextLayout::Line& line, Vec2 start, const Pass& pass) const {
    // Glyphs are placed in their own pixels, y up, from the start of the line.
    Matrix place{toPixels.xAxis / resolution, toPixels.yAxis / resolution, toPixels * start};
    if (isOnPixels) place.origin = {std::round(place.origin.x), std::round(place.origin.y)};
    const Font& font = Font::Current();
    const float outline = pass.isOutline ? style.outline * resolution : 0;

    float advance = 0;
    for (const Letter& letter : letters.subspan(line.begin, line.end - line.begin)) {
        // The advance adds up unrounded, so snapping one glyph never shifts those after it.
        float pen = advance * resolution;
        advance += layout.AdvanceOf(letter);
        if (TextLayout::IsBlank(letter.character)) continue;

        float shift = 0;
        if (isOnPixels) {
            const auto positions = static_cast<float>(PositionsPerPixel(letter.character));
            // Splits the snapped position into a whole pixel and a fraction that is handed to the
            // tile cache. At three positions a pen of 10.4 becomes 31 / 3, so the pen is 10 and
            // the shift a third. Few positions mean few different tiles.
            shift = std::modf(std::round(pen * positions) / positions, &pen);
        }
        const float em = layout.SizeOf(letter) * resolution;
        const Tile& tile = list.Tiles().OfGlyph(font, letter.character, em, shift, outline);
        const Rect rect{pen + tile.bearing.x, tile.bearing.y - tile.size.y, tile.size.x, tile.size.y};
        list.AddQuad(tile, place, rect, PaintOf(letter, pass, tile.bearing.y / em, rect.y / em));
    }
}

int TextPainter::PositionsPerPixel(char32_t character) {
    return character < kFirstWideCharacter ? kNarrowPositions : 1;
}

Paint TextPainter::PaintOf(const Letter& letter, const Pass& pass, float top, float bottom) const {
    const Color opacity = Color::White().WithAlpha(pass.color.a);
    if (pass.isOutline) {
        // It shows through a fading face, so it fades faster.
        const float fade = pass.color.a * pass.tint.a;
        // With the face at half opacity the factor is 0.25. Colours from tags do not reach the
        // outline.
        return style.outlineColor * pass.tint.WithAlpha(fade * fade);
    }
    // A tag's colour replaces the text's colour but still takes its opacity.
    const Color face = letter.color ? *letter.color * opacity : pass.color;
    if (!style.bottomColor) return face * pass.tint;
    const auto colorAt = [&](float height) {
        // The baseline and anything below it get the bottom colour, 0.74 em and above the face
        // colour; 0.37 em is an even mix.
        return Lerp(*style.bottomColor * opacity, face, std::clamp(height / kCapitalHeight, 0.f, 1.f)) * pass.tint;
    };
    return {colorAt(top), colorAt(bottom)};
}
