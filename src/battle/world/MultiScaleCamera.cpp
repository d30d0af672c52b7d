/*
 * Sets the size of the camera's view once, at creation, from a design size in pixels and a policy
 * for differing proportions.
 */
#include "battle/world/MultiScaleCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(MultiScaleCamera);

void MultiScaleCamera::Bind(Binder& bind) {
    bind.Value("desiredWidth", desiredWidth);
    bind.Value("desiredHeight", desiredHeight);
    bind.Value("pixelsToUnits", pixelsToUnits);
    bind.Value("scalePolicy", scalePolicy);
}

void MultiScaleCamera::OnCreated() {
    const Vec2 desired = Vec2{desiredWidth, desiredHeight} / pixelsToUnits;
    const Vec2 fullWidth = kCanvasSize * (desired.x / kCanvasSize.x);
    const Vec2 fullHeight = kCanvasSize * (desired.y / kCanvasSize.y);
    // A design of 8 by 6 units on a canvas twice as wide as high gives 8 by 4 by width and 12 by 6
    // by height. The smaller, 8 by 4, lies inside the design.
    const Vec2 inside = fullHeight.y < fullWidth.y ? fullHeight : fullWidth;
    Vec2& view = node().Get<Camera>()->viewSize;
    switch (scalePolicy) {
        case ScalePolicy::SHOW_ALL: break;
        case ScalePolicy::EXACT_FIT: view = desired * (inside.y / desired.y); break;
        case ScalePolicy::FIXED_WIDTH: view = fullWidth; break;
        case ScalePolicy::FIXED_HEIGHT: view = fullHeight; break;
        case ScalePolicy::NO_BORDER: view = inside; break;
        case ScalePolicy::STRETCH: view = desired; break;
    }
}
