#pragma once

#include "engine/ui/Graphic.h"

/// Draws the sprites and particles below it as part of the UI. Their origin is its pivot, and their unit the field's.
class Showcase : public Graphic {
public:
    void Draw(DrawList& list, const Matrix& toCanvas, Color tint) const override;
};
