#pragma once

#include <array>
#include <optional>

#include "engine/math/Vec2.h"

/// A box's four corners in order, or an edge's two ends, in the world.
struct Convex {
    std::array<Vec2, 4> points;
    int count = 0;
};

struct Impact {
    float distance;
    Vec2 normal;  ///< Out of the shape that was met.
    Vec2 point;
};

/// Where `moving` first meets `still` as it slides along a unit direction. Shapes that overlap already meet at distance
/// 0, with the normal of the shortest way out.
std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float distance, const Convex& still);

/// The point of the shape, its inside included, that is nearest to `point`.
Vec2 NearestPoint(const Convex& shape, Vec2 point);
