#include "engine/physics/Convex.h"

#include <algorithm>

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

struct Interval {
    float min = kEndless;
    float max = -kEndless;
};

Interval Shadow(const Convex& shape, Vec2 axis) {
    Interval shadow;
    for (int i = 0; i < shape.count; ++i) {
        shadow.min = std::min(shadow.min, Dot(shape.points[i], axis));
        shadow.max = std::max(shadow.max, Dot(shape.points[i], axis));
    }
    return shadow;
}

Vec2 Across(Vec2 side) {
    return Vec2(-side.y, side.x).Normalised();
}

/// The axes that can separate the shape from another. Opposite sides of a box share theirs.
std::array<Vec2, 2> Axes(const Convex& shape) {
    const Vec2 first = shape.points[1] - shape.points[0];
    const Vec2 second = shape.count > 2 ? shape.points[2] - shape.points[1] : Vec2();

    // A shape shrunk to a line or a point lacks sides, and any axes at right angles will do for those.
    Vec2 a = Across(first);
    if (a == Vec2()) a = {1, 0};
    const Vec2 b = Across(second);
    return {a, b == Vec2() ? Across(a) : b};
}

Vec2 Centre(const Convex& shape) {
    return (shape.points[0] + shape.points[shape.count / 2]) / 2;
}

}  // namespace

// On each axis the two shadows overlap for one stretch of the way; the shapes touch where all those stretches do.
std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float distance, const Convex& still) {
    float enter = 0;
    float leave = distance;
    Vec2 enterNormal;
    float leastDepth = kEndless;
    Vec2 wayOut;
    for (const auto& axes : {Axes(still), Axes(moving)}) {
        for (const Vec2 axis : axes) {
            const Interval a = Shadow(moving, axis);
            const Interval b = Shadow(still, axis);
            const float toReach = b.min - a.max;
            const float toPass = b.max - a.min;
            const float rate = Dot(direction, axis);
            if (rate == 0) {
                if (toReach > 0 || toPass < 0) return std::nullopt;
            } else {
                const float first = (rate > 0 ? toReach : toPass) / rate;
                if (first > enter) {
                    enter = first;
                    enterNormal = rate > 0 ? -axis : axis;
                }
                leave = std::min(leave, (rate > 0 ? toPass : toReach) / rate);
                if (enter > leave) return std::nullopt;
            }
            if (const float depth = std::min(-toReach, toPass); depth < leastDepth) {
                leastDepth = depth;
                wayOut = -toReach < toPass ? -axis : axis;
            }
        }
    }
    return Impact{enter, enter > 0 ? enterNormal : wayOut, NearestPoint(still, Centre(moving) + direction * enter)};
}

Vec2 NearestPoint(const Convex& shape, Vec2 point) {
    Vec2 nearest = shape.points[0];
    int sides = 0;
    for (int i = 0; i < shape.count; ++i) {
        const Vec2 from = shape.points[i];
        const Vec2 side = shape.points[(i + 1) % shape.count] - from;
        const Vec2 onSide = from + side * Clamp01(Ratio(Dot(point - from, side), side.SquaredLength()));
        if ((onSide - point).SquaredLength() < (nearest - point).SquaredLength()) nearest = onSide;

        const float turn = side.x * (point.y - from.y) - side.y * (point.x - from.x);
        sides += (turn > 0) - (turn < 0);
    }

    // Inside, the point is on the same hand of every side, whichever way round a mirrored box runs.
    return std::abs(sides) == 4 ? point : nearest;
}
