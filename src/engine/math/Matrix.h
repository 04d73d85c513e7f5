#pragma once

#include "engine/math/Vec3.h"

/// An affine transform, held as the places that the three axes and the origin go to.
struct Matrix {
    /// Turns about z, then x, then y, by degrees. A positive z angle is counter-clockwise on screen.
    static Matrix Rotation(Vec3 angles);

    /// The rotation that turns +z onto `forward` and keeps +y as near to up as it can. No direction gives no turn.
    static Matrix Facing(Vec3 forward);

    /// Scales, then turns, then moves.
    static Matrix Placement(Vec3 position, Vec3 angles, Vec3 scale);

    constexpr Vec3 Direction(Vec3 vector) const { return right * vector.x + up * vector.y + forward * vector.z; }
    constexpr Vec3 Point(Vec3 point) const { return Direction(point) + origin; }

    /// `Point` within the plane, leaving depth out.
    constexpr Vec2 Point(Vec2 point) const { return right.XY() * point.x + up.XY() * point.y + origin.XY(); }

    /// Applies `inner` first.
    constexpr Matrix operator*(const Matrix& inner) const {
        return {Direction(inner.right), Direction(inner.up), Direction(inner.forward), Point(inner.origin)};
    }

    /// A transform that flattens space has no inverse; it gives one that sends everything to zero.
    Matrix Inverse() const;

    /// The angles of a pure rotation, each in [0, 360).
    Vec3 Angles() const;

    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec3 origin;
};
