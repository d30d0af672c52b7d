#pragma once

#include "engine/scene/Component.h"

/// Passes the taps that no widget takes to what lies on the field, and gives buttons their touch sound.
class FieldTapRouter : public Component {
private:
    void Update() override;
    static void PlayButtonSound(Vec2 canvasPoint);
    static void TouchField(Vec2 canvasPoint);

    Vec2 mouseDownPosition;
};
