#pragma once

#include <optional>
#include <span>

#include "engine/base/EnumNames.h"
#include "engine/text/TextLayout.h"

class DrawList;
struct Paint;
struct Tile;

/// How laid-out lines sit in their box, and what adorns them.
struct TextStyle {
    enum class Align { Left, Center, Right };
    BOOST_DESCRIBE_NESTED_ENUM(Align, Left, Center, Right)
    enum class VerticalAlign { Top, Middle, Bottom };
    BOOST_DESCRIBE_NESTED_ENUM(VerticalAlign, Top, Middle, Bottom)

    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outline = 0;
    Color outlineColor = Color::FromBytes(0x24, 0x1a, 0x2e);
    std::optional<Color> bottomColor;
};

/// Adds the glyphs of a text to a draw list. Text that is neither turned nor scaled is set on whole pixels.
class TextPainter {
public:
    TextPainter(DrawList& list, const Matrix& toCanvas, std::span<const Letter> letters, const TextLayout& layout,
                const TextStyle& style);

    /// `tint` also reaches the outline and the colours that tags give.
    void Draw(const Rect& box, Color color, Color tint) const;
    /// The places within a pixel at which a text on whole pixels sets the character: narrow letters would be spaced
    /// unevenly on whole pixels alone.
    static int PositionsPerPixel(char32_t character);

private:
    struct Pass {
        Color color;
        Color tint;
        bool isOutline;
    };

    void DrawLine(const TextLayout::Line& line, Vec2 start, const Pass& pass) const;
    /// `top` and `bottom` are the glyph's edges in ems above the baseline.
    Paint PaintOf(const Letter& letter, const Pass& pass, float top, float bottom) const;

    DrawList& list;
    std::span<const Letter> letters;
    const TextLayout& layout;
    const TextStyle& style;
    Matrix toPixels;
    /// The glyphs' pixels to a unit of the box.
    float resolution;
    bool isOnPixels;
};
