/*
 * Maps between the world and the canvas through the camera that was activated last. A shake is
 * kept as a strength and an end time, from which `View` works out the current throw, so nothing
 * has to be updated from frame to frame.
 */
#include "engine/render/Camera.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(Camera);

namespace {

Handle<Camera> lastActivated;

}  // namespace

Handle<Camera> Camera::Main() {
    // An earlier camera does not take over when the latest goes inactive.
    return lastActivated && lastActivated->IsActive() ? lastActivated : nullptr;
}

void Camera::OnActivated() {
    lastActivated = this;
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    return (world - node().Position()) * PixelsPerUnit() + kCanvasSize / 2;
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    const Vec2 offset = canvas - kCanvasSize / 2;
    return Vec2{offset.x / PixelsPerUnit().x, offset.y / PixelsPerUnit().y} + node().Position();
}

void Camera::Shake(float strength, float seconds) {
    // A weaker shake never cuts a stronger one short: halfway through one of strength 1, a new one
    // of 0.4 is ignored.
    if (strength < ShakeReach()) return;
    shakeStrength = strength;
    shakeSeconds = seconds;
    shakeEnd = Time::Now() + seconds;
}

float Camera::ShakeReach() const {
    const auto secondsLeft = static_cast<float>(shakeEnd - Time::Now());
    return secondsLeft > 0 ? shakeStrength * secondsLeft / shakeSeconds : 0;
}

Matrix Camera::View() {
    Matrix view{{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, kCanvasSize / 2};
    if (const Handle<Camera> camera = Main()) {
        // Seeding with the number of the fixed step gives every call within that step the same
        // swing.
        const auto moment = static_cast<uint64_t>(Time::Now() / Time::kFixedStep);
        const Vec2 swing{Random::ValueOf(2 * moment) * 2 - 1, Random::ValueOf(2 * moment + 1) * 2 - 1};
        view = Matrix::From(camera->WorldToCanvas(swing * camera->ShakeReach()), 0, camera->PixelsPerUnit());
    }
    return view;
}
