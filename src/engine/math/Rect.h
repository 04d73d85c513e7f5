#pragma once

#include "engine/math/Vec2.h"

/// An upright rectangle, given by its lower left corner and its size.
struct Rect {
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vec2 corner, Vec2 size) : Rect(corner.x, corner.y, size.x, size.y) {}

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }
    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, size}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return Min() + Size() / 2; }
    constexpr void SetCentre(Vec2 centre) { *this = Around(centre, Size()); }

    /// The left and bottom edges are inside, the right and top ones outside.
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    constexpr bool Overlaps(const Rect& other) const {
        return other.x + other.width > x && other.x < x + width && other.y + other.height > y && other.y < y + height;
    }

    /// What both cover; it has no area when they do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        const Vec2 min(x > other.x ? x : other.x, y > other.y ? y : other.y);
        const Vec2 a = Max(), b = other.Max();
        const Vec2 max(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y);
        return max.x > min.x && max.y > min.y ? Between(min, max) : Rect(min, {});
    }

    constexpr bool operator==(const Rect&) const = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
