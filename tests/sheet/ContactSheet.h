#pragma once

#include <string>
#include <vector>

#include "engine/render/Photographer.h"

/// Labelled pictures, set in rows.
class ContactSheet {
public:
    ContactSheet(int width, float scale, Color background) : width(width), scale(scale), background(background) {}

    /// Adds what `draw` puts into that part of the canvas.
    void Add(const std::string& label, const Rect& view, FunctionRef<void(DrawList&)> draw);
    /// The part of the canvas that `draw` touches.
    Rect Measure(FunctionRef<void(DrawList&)> draw);
    void EndRow();
    /// Throws when nothing was added.
    Bitmap Finish() const;

private:
    struct Piece {
        Bitmap bitmap;
        int x;
        int y;
    };

    Bitmap Caption(const std::string& label);

    int width;
    float scale;
    Color background;
    Photographer photographer;
    std::vector<Piece> pieces;
    int left = 0;
    int top = 0;
    int bottom = 0;
};
