#pragma once

#include <cmath>
#include <limits>

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

/// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 0.00001f;

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `part / whole`, or 0 when `whole` is 0.
constexpr float Ratio(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

/// The blend from `from` to `to`; `t` is not limited. Works for numbers, vectors and colours.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `Mix` with `t` limited to 0 to 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}

/// 3t² − 2t³ of `t` limited to 0 to 1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Steps by at most `maxStep` and lands exactly on the target.
inline float MoveToward(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

/// `value` brought into [0, period).
inline float Repeat(float value, float period) {
    const float rest = std::fmod(value, period);
    const float wrapped = rest < 0 ? rest + period : rest;
    return wrapped < period ? wrapped : 0;
}

inline float WrapDegrees(float degrees) {
    return Repeat(degrees, 360);
}

/// The nearest whole number; halves go to the even neighbour.
inline int RoundToEven(float value) {
    return static_cast<int>(std::lrint(value));
}

/// Equal but for the last digit or so.
inline bool NearlyEqual(float a, float b) {
    const float tolerance = 0.000001f * std::fmax(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::fmax(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

/// `a + b`, held at the ends of `int` instead of wrapping; a damaged save may hold any number.
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
