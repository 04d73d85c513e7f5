/*
 * Copies the given points, so the caller's span need not outlive the call, and marks the bounds
 * stale.
 */
#include "engine/physics/EdgeCollider.h"

#include "engine/reflect/TypeInfo.h"

void EdgeCollider::Describe(TypeInfo<EdgeCollider>& type) {
    type.Extends<Collider>();
    type.Property("points", &EdgeCollider::Points, &EdgeCollider::SetPoints);
}

void EdgeCollider::SetPoints(std::span<const Vec2> value) {
    points.assign(value.begin(), value.end());
    Reshape();
}
