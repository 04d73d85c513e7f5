/*
 * Ties a collider to the physics world and to a body for as long as it is on. Enabling lists it in
 * the world and joins the nearest body; disabling undoes both. A change of offset, shape or place
 * only marks its bounds stale, and the next scan works them out again.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeInfo.h"

void Collider::Describe(TypeInfo<Collider>& type) {
    type.Property("offset", &Collider::Offset, &Collider::SetOffset);
}

void Collider::SetOffset(Vec2 value) {
    offset = value;
    Reshape();
}

KinematicBody* Collider::Body() const {
    return body ? body.Get() : Owner().FindAbove<KinematicBody>();
}

Rect Collider::Bounds() const {
    return PhysicsWorld::BoundsOf(*this);
}

bool Collider::Contains(Vec2 worldPoint) const {
    if (index < 0) return false;
    bool inside = false;
    PhysicsWorld::ForEachPiece(*this, {worldPoint, {}},
                               [&](const Convex& piece) { inside |= NearestPoint(piece, worldPoint) == worldPoint; });
    return inside;
}

std::span<CastHit> Collider::Cast(Vec2 direction, float distance, std::span<CastHit> hits) const {
    std::size_t count = 0;
    PhysicsWorld::ForEachMet(*this, direction, distance, LayerSet::All(), [&](Collider& other, const Impact& impact) {
        // Keeps `hits` sorted while it fills. With room for two that holds distances 1 and 4, a
        // hit at 3 takes the second place and 4 drops out.
        const auto place = std::ranges::upper_bound(hits.first(count), impact.distance, {}, &CastHit::distance);
        if (place == hits.end()) return;
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        *place = {other, impact.point, impact.normal, impact.distance};
    });
    return hits.first(count);
}

void Collider::Reshape() {
    PhysicsWorld::MarkStale(*this);
}

void Collider::JoinBody() {
    // Leaving first keeps the collider from being listed twice, or by two bodies, when it joins
    // again.
    LeaveBody();
    body = Owner().FindAbove<KinematicBody>();
    if (body) body->colliders.emplace_back(this);
}

void Collider::LeaveBody() {
    if (body) std::erase(body->colliders, Ref(this));
    body = nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Add(*this);
    JoinBody();
}

void Collider::OnDisable() {
    PhysicsWorld::Remove(*this);
    LeaveBody();
}
