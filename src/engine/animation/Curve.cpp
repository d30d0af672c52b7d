/*
 * Works out a curve's value between its keys and lays it, weighted, on a pose.
 */
#include <algorithm>

#include "engine/animation/AnimationSet.h"

namespace {

float Eased(Curve::Ease ease, float share) {
    switch (ease) {
        case Curve::Ease::Smooth: return share * share * (3 - 2 * share);
        case Curve::Ease::In: return share * share;
        case Curve::Ease::Out: return share * (2 - share);
        // Holds the earlier value until the next key's time is reached.
        case Curve::Ease::Step: return 0;
        case Curve::Ease::Linear: break;
    }
    return share;
}

}  // namespace

float Curve::ValueAt(float time) const {
    // Finds the first key after `time`, so a key at exactly that time counts as passed and the
    // divisor below is above 0. Outside the keys the nearest value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void Curve::Apply(Pose& pose, float time, float weight) const {
    const float value = ValueAt(time);
    const float shift = value * weight;
    // Scale and alpha rest at 1, not 0: value 3 at weight 0.5 gives the factor 2. Alpha adds its
    // change, so two blended clips that both hide a node sum to -1.
    const float factor = 1 + (value - 1) * weight;
    switch (property) {
        case Property::x: pose.offset.x += shift; break;
        case Property::y: pose.offset.y += shift; break;
        case Property::rotation: pose.rotation += shift; break;
        case Property::scale: pose.scale = pose.scale * factor; break;
        case Property::scaleX: pose.scale.x *= factor; break;
        case Property::scaleY: pose.scale.y *= factor; break;
        case Property::alpha: pose.alpha += factor - 1; break;
        case Property::order: pose.orderShift += shift; break;
    }
}
