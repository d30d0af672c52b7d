#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

constexpr Vec2 kCanvasSize{720, 1280};
constexpr Rect kCanvasRect{0, 0, kCanvasSize.x, kCanvasSize.y};

/// Looks at the field: its node's position is the world point at the centre of the canvas.
class Camera : public Component {
public:
    /// The active camera, or null.
    static Handle<Camera> Main();
    /// How much of the world fills the canvas.
    Vec2 viewSize = kCanvasSize / kPixelsPerUnit;

    /// Neither conversion is affected by shaking.
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    /// Shakes the picture, not the node, by up to `strength` world units, dying down over `seconds` of game time.
    void Shake(float strength, float seconds);
    /// From the world to the canvas as the field is drawn: shaken, and around the origin when there is no camera.
    static Matrix View();

protected:
    void OnActivated() override;

private:
    Vec2 PixelsPerUnit() const { return {kCanvasSize.x / viewSize.x, kCanvasSize.y / viewSize.y}; }
    /// How far the shake under way can still throw the picture.
    float ShakeReach() const;

    float shakeStrength = 0;
    float shakeSeconds = 0;
    double shakeEnd = 0;
};
