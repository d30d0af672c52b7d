#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A point, direction or size in the plane; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    /// Axis 0 is x and axis 1 is y.
    float& operator[](int axis) { return axis == 0 ? x : y; }
    float operator[](int axis) const { return axis == 0 ? x : y; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;

    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// The unit vector, or zero for a vector too short to have a direction.
    Vec2 Normalized() const;
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}
/// True when the points are less than 0.00001 apart.
bool IsNear(Vec2 a, Vec2 b);
/// One straight step that lands exactly on the target instead of passing it.
Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep);
/// One step of critically damped smoothing; the caller keeps `velocity` between steps.
Vec2 SmoothDamp(Vec2 from, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);

/// An upright rectangle from its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return Rect::Between(rect.Min() + Vec2{left, bottom}, rect.Max() - Vec2{right, top});
    }
};

/// An affine map of the plane: the images of the two axes and of the origin.
struct Matrix {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Matrix From(Vec2 position, float degrees, Vec2 scale);
    Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Matrix operator*(const Matrix& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    /// A map that flattens the plane has no inverse; it gives one that sends everything to the origin.
    Matrix Inverse() const;
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
};
