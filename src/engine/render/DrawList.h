#pragma once

#include "engine/base/Geometry.h"

/// The quads of one frame, back to front, in canvas coordinates.
class DrawList {
public:
    void PushClip(const Rect& clip);
    void PopClip();
};
