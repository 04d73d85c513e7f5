/*
 * Finds colliders in two steps: a coarse scan against the square around the circle, then an exact
 * test of each piece's nearest point.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

std::span<Ref<Collider>> Physics::CollidersInCircle(Vec2 centre, float radius, LayerSet layers,
                                                    std::span<Ref<Collider>> found) {
    const Rect area = Rect::Around(centre, Vec2(radius, radius) * 2);
    std::size_t count = 0;
    PhysicsWorld::ForEachNear(area, layers, [&](Collider& collider) {
        bool overlaps = false;
        PhysicsWorld::ForEachPiece(collider, area, [&](const Convex& piece) {
            overlaps |= (NearestPoint(piece, centre) - centre).SquaredLength() <= radius * radius;
        });
        // Once `found` is full, further colliders are dropped in scan order, not by distance.
        if (overlaps && count < found.size()) found[count++] = collider;
    });
    return found.first(count);
}
