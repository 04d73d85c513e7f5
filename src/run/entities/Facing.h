#pragma once

#include "engine/math/Vec3.h"

// Art faces +x. A fish that is turned to head left would be belly up, so it is mirrored as well.

/// `heading` is in degrees, in [0, 360).
constexpr bool HeadsLeft(float heading) {
    return heading > 90 && heading < 270;
}

/// The scale that keeps a model upright at that heading.
inline Vec3 UprightScale(Vec3 scale, float heading) {
    return {scale.x, HeadsLeft(heading) ? -std::abs(scale.y) : std::abs(scale.y), scale.z};
}
