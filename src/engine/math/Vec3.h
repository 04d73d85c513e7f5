#pragma once

#include "engine/math/Vec2.h"

/// A point or direction: x right, y up, z away from the viewer. Vectors multiply and divide component by component.
struct Vec3 {
    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Vec3(Vec2 planar, float z = 0) : x(planar.x), y(planar.y), z(z) {}

    static constexpr Vec3 All(float value) { return {value, value, value}; }

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }

    /// The same direction with length 1, or zero when it is too short to have one.
    Vec3 Normalised() const {
        const float length = Length();
        return length > kTinyLength ? *this / length : Vec3();
    }

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(Vec3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vec3 operator/(Vec3 other) const { return {x / other.x, y / other.y, z / other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }

    float x = 0;
    float y = 0;
    float z = 0;
};

constexpr Vec3 operator*(float factor, Vec3 vector) {
    return vector * factor;
}

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// Steps by at most `maxStep` and lands exactly on the target.
inline Vec3 MoveToward(Vec3 from, Vec3 to, float maxStep) {
    const float distance = (to - from).Length();
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}
