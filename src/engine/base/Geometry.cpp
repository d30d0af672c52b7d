/*
 * Holds the longer computations behind the vectors, rectangles and affine maps. Degenerate input
 * gets a defined result: a tiny vector normalizes to zero, and a flat matrix inverts to all zeros.
 */
#include "engine/base/Geometry.h"

namespace {
constexpr float kTinyLength = 1e-5f;
}

Vec2 Vec2::Normalized() const {
    const float length = Length();
    return length > kTinyLength ? *this / length : Vec2{};
}

bool IsNear(Vec2 a, Vec2 b) {
    return (a - b).SquaredLength() < kTinyLength * kTinyLength;
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep) {
    const float distance = Distance(from, target);
    // The test for 0 keeps a negative step from dividing by zero. From (0, 0) to (10, 0), a step
    // of 4 gives (4, 0).
    return distance <= maxStep || distance == 0 ? target : from + (target - from) * (maxStep / distance);
}

Vec2 SmoothDamp(Vec2 from, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    // The lower bound lets a smoothing time of 0 through without a division by zero.
    const float stiffness = 2 / std::max(smoothTime, kTinyLength);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec2 offset = from - target;
    // Uses the velocity from before the step, so it must be computed before the next line changes
    // that.
    const Vec2 drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that do not meet give a negative size, which IsEmpty() reports: spans 0 to 2 and
    // 5 to 6 give a width of -3.
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
}

Matrix Matrix::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Matrix Matrix::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, {}};
    Matrix inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Direction() ignores the origin, so the finished axes can already be used to map the old
    // origin back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Matrix::Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    // Half the extent along each upright axis. A 4 by 2 rectangle turned by 90 degrees reaches 1
    // sideways and 2 upwards.
    const Vec2 reach{(std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height) / 2,
                     (std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height) / 2};
    return Rect::Between(center - reach, center + reach);
}
