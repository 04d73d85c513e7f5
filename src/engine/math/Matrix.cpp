/*
 * Builds transforms from angles or a direction, inverts them and reads angles back. `Angles`
 * undoes the exact order and signs of `Rotation`, so the two must change together.
 */
#include "engine/math/Matrix.h"

namespace {

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};

}  // namespace

Matrix Matrix::Rotation(Vec3 angles) {
    // Each pair holds the cosine in x and the sine in y.
    const Vec2 x = Vec2(1, 0).Turned(angles.x);
    const Vec2 y = Vec2(1, 0).Turned(angles.y);
    const Vec2 z = Vec2(1, 0).Turned(angles.z);
    const Matrix aboutX{kRight, {0, x.x, x.y}, {0, -x.y, x.x}, {}};
    const Matrix aboutY{{y.x, 0, -y.y}, kUp, {y.y, 0, y.x}, {}};
    const Matrix aboutZ{{z.x, z.y, 0}, {-z.y, z.x, 0}, {0, 0, 1}, {}};
    // The rightmost factor applies first.
    return aboutY * aboutX * aboutZ;
}

Matrix Matrix::Facing(Vec3 direction) {
    const Vec3 forward = direction.Normalised();
    if (forward == Vec3()) return {};
    Vec3 right = Cross(kUp, forward).Normalised();
    // Looking straight up or down leaves the cross product without a direction, so +x stands in.
    if (right == Vec3()) right = kRight;
    return {right, Cross(forward, right), forward, {}};
}

Matrix Matrix::Placement(Vec3 position, Vec3 angles, Vec3 scale) {
    const Matrix turn = Rotation(angles);
    // Scaling the turned axes equals scaling before the turn.
    return {turn.right * scale.x, turn.up * scale.y, turn.forward * scale.z, position};
}

Matrix Matrix::Inverse() const {
    // One over the determinant, or 0 for a flattened transform, which makes all the axes below
    // zero.
    const float scale = Ratio(1, Dot(right, Cross(up, forward)));
    const Vec3 a = Cross(up, forward) * scale;
    const Vec3 b = Cross(forward, right) * scale;
    const Vec3 c = Cross(right, up) * scale;
    // The cross products are the rows of the inverse, so their components are spread over its
    // axes.
    Matrix inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // Needs the finished axes: a scale of 2 with origin x = 6 gives an inverse origin of x = -3.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Vec3 Matrix::Angles() const {
    // The size of the cosine of the x angle. As it is never negative, an x angle of 120 comes back
    // as 60, with y and z half a turn on.
    const float level = std::hypot(forward.x, forward.z);
    const float x = Vec2(level, -forward.y).Heading();

    // Looking straight up or down, the y and z angles turn about one axis; y takes it all.
    if (level < kTinyLength) return {x, Vec2(right.x, -right.z).Heading(), 0};
    return {x, Vec2(forward.z, forward.x).Heading(), Vec2(up.y, right.y).Heading()};
}
