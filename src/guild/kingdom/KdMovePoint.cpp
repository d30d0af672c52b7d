/*
 * Fades the marker's image each frame from the target colour towards white, starting over every
 * second.
 */
#include "guild/kingdom/KdMovePoint.h"

#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(KdMovePoint);

void KdMovePoint::Bind(Binder& bind) {
    bind.Field("image", image);
}

void KdMovePoint::Init(int newIndex, int newMax) {
    index = newIndex;
    max = newMax;
}

Color KdMovePoint::ColorAt(double seconds) const {
    if (max <= 0) return targetColor;
    // With max 4 at second 10.5, index 0 has a share of 0.5 and index 1 of 0.25, a quarter second
    // behind.
    const double share = std::fmod(seconds * max - index, max) / max;
    return Lerp(targetColor, Color::White(), static_cast<float>(share));
}

void KdMovePoint::Update() {
    image->SetColor(ColorAt(Time::RealNow()));
}
