#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;

/// A pulsing marker on a tile: the touched tile, or a step of the player's path, whose pulse runs a little later
/// on each following step so that it travels along the path.
class KdMovePoint : public Component {
public:
    static constexpr Color kPathColor = Color::FromBytes(255, 235, 4);

    Color targetColor = kPathColor;
    int index = 0;
    int max = 1;

    void Bind(Binder& bind) override;
    void Init(int newIndex, int newMax);
    /// The colour at that many seconds since start-up.
    Color ColorAt(double seconds) const;

private:
    void Update() override;

    Handle<Image> image;
};
