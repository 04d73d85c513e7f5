/*
 * Does whole-number arithmetic on grid cells.
 */
#pragma once

#include <compare>

#include "engine/math/Vec2.h"

/// A cell of a grid.
struct Vec2Int {
    // Compares x, then y, which lets a cell be a `std::map` key.
    constexpr auto operator<=>(const Vec2Int&) const = default;  // NOLINT(modernize-use-nullptr): a checker bug
    constexpr Vec2Int operator+(Vec2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2Int operator-(Vec2Int other) const { return {x - other.x, y - other.y}; }
    // (2, -1) times (10, 20) gives (20, -20).
    constexpr Vec2 operator*(Vec2 size) const { return {x * size.x, y * size.y}; }

    int x = 0;
    int y = 0;
};
