/*
 * Turns a size into four corners about the origin, then has the cached world bounds marked stale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflect/TypeInfo.h"

void BoxCollider::Describe(TypeInfo<BoxCollider>& type) {
    type.Extends<Collider>();
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vec2 size) {
    const Vec2 half = size / 2;
    corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    Reshape();
}
