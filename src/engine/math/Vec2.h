#pragma once

#include "engine/math/Math.h"

/// A point or direction in the plane. Vectors multiply and divide component by component.
struct Vec2 {
    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }

    /// The same direction with length 1, or zero when it is too short to have one.
    Vec2 Normalised() const {
        const float length = Length();
        return length > kTinyLength ? *this / length : Vec2();
    }

    /// Degrees counter-clockwise from +x, in [0, 360).
    float Heading() const { return WrapDegrees(std::atan2(y, x) * kDegreesPerRadian); }

    /// Turned counter-clockwise.
    Vec2 Turned(float degrees) const {
        const float sine = std::sin(degrees * kRadiansPerDegree);
        const float cosine = std::cos(degrees * kRadiansPerDegree);
        return {x * cosine - y * sine, x * sine + y * cosine};
    }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    float x = 0;
    float y = 0;
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// Steps by at most `maxStep` and lands exactly on the target.
inline Vec2 MoveToward(Vec2 from, Vec2 to, float maxStep) {
    const float distance = (to - from).Length();
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}
