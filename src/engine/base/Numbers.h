#pragma once

// The only roundings and real-to-integer casts that rules may use.

#include <cmath>
#include <cstdint>
#include <limits>

inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

inline double RoundHalfAway(double value) {
    return std::round(value);
}

/// Rounds to a number of decimals with `round`. Numbers too large to have decimals stay as they are.
inline double RoundDecimals(double value, int decimals, double (*round)(double) = RoundHalfEven) {
    if (!(std::abs(value) < 1e16)) return value;
    const double factor = std::pow(10.0, decimals);
    return round(value * factor) / factor;
}

/// Cuts towards zero; a value out of range gives the nearest limit, and NaN gives 0.
template <class Integer>
constexpr Integer SaturatingCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

constexpr int ToInt(double value) {
    return SaturatingCast<int>(value);
}

constexpr int64_t ToInt64(double value) {
    return SaturatingCast<int64_t>(value);
}

/// The nearest integer, halves to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(RoundHalfEven(value));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
