/*
 * Shoots each picture with a caption above it and sets these cells from left to right in rows.
 * `Add` only records the pieces and their places; `Finish` makes a bitmap that just holds them and
 * pastes them in. `top` is where the current row begins and `bottom` the lowest edge so far, which
 * becomes the next `top`.
 */
#include "sheet/ContactSheet.h"

#include <stdexcept>

#include "engine/text/TextPainter.h"

namespace {

constexpr int kGap = 8;
constexpr float kCaptionSize = 12;
constexpr Rect kEverywhere{-4096, -4096, 8192, 8192};

}  // namespace

Bitmap ContactSheet::Caption(const std::string& label) {
    const std::vector<Letter> letters = ReadLiteralText(label);
    const TextLayout layout(letters, {kCaptionSize});
    const Rect box{0, 0, layout.size.x + 1, layout.size.y};
    // Green stands in for the brightness of the background.
    const Color ink = background.g > 0.6f ? Color::Black() : Color::White();
    return photographer.Shoot(box, 1, background,
                              [&](DrawList& list) { TextPainter(list, {}, letters, layout, {}).Draw(box, ink, {}); });
}

void ContactSheet::Add(const std::string& label, const Rect& view, FunctionRef<void(DrawList&)> draw) {
    const Bitmap caption = Caption(label);
    const Bitmap& picture = photographer.Shoot(view, scale, background, draw);
    const int cellWidth = std::max(caption.Width(), picture.Width()) + kGap;
    // With a width of 1400, a cell of 250 at 1200 wraps. A cell wider than the sheet still gets
    // placed, in a row of its own.
    if (left + cellWidth > width) EndRow();
    pieces.push_back({caption, left + kGap, top + kGap});
    pieces.push_back({picture, left + kGap, top + kGap + caption.Height()});
    left += cellWidth;
    bottom = std::max(bottom, pieces.back().y + picture.Height());
}

Rect ContactSheet::Measure(FunctionRef<void(DrawList&)> draw) {
    const DrawList& list = photographer.Compose(kEverywhere, 1, draw);
    // `min` starts at the far corner and shrinks towards the vertices, which are in pixels; the
    // last line converts the result back to canvas units.
    Vec2 min = kEverywhere.Size();
    Vec2 max;
    for (const Vertex& vertex : list.Vertices()) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    if (list.Vertices().empty()) throw std::runtime_error("it shows nothing");
    return list.ToPixels().Inverse().Bounds(Rect::Between(min, max));
}

void ContactSheet::EndRow() {
    left = 0;
    top = bottom;
}

Bitmap ContactSheet::Finish() const {
    if (pieces.empty()) throw std::runtime_error("there is nothing to show");
    int right = 0;
    for (const Piece& piece : pieces) right = std::max(right, piece.x + piece.bitmap.Width());
    Bitmap sheet(right + kGap, bottom + kGap, Pixel::From(background));
    for (const Piece& piece : pieces) sheet.Paste(piece.bitmap, piece.x, piece.y);
    return sheet;
}
