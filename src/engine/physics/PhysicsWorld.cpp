/*
 * Keeps a flat array of the colliders that are on and answers questions about them in two stages.
 * `ForEachNear` scans the bounds, refreshing stale ones on the way, and `ForEachPiece` gives the
 * world shapes for an exact test; `ForEachMet` joins both into a sweep. Each listed collider knows
 * its own place in the array, so that place must be corrected whenever an entry moves.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/KinematicBody.h"

namespace {

struct Entry {
    Rect bounds;
    Collider* collider;
    bool stale;
};

std::vector<Entry> entries;

Vec2 Least(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 Most(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Unlike `Rect::Overlaps`, edges count: a level edge has no height. There is no branch, since the answer is nearly
// always no but for an unforeseeable reason.
bool Meet(const Rect& a, const Rect& b) {
    return (a.x <= b.x + b.width) & (b.x <= a.x + a.width) & (a.y <= b.y + b.height) & (b.y <= a.y + a.height);
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    collider.index = static_cast<int>(entries.size());
    // Starts out stale, so the empty bounds are never compared; the first scan fills them in.
    entries.push_back({{}, &collider, true});
}

void PhysicsWorld::Remove(Collider& collider) {
    // The last entry fills the gap: with four listed, removing place 1 moves entry 3 there. The
    // index is cleared at the very end, because it is needed until then and the collider may
    // itself be the last entry.
    entries.back().collider->index = collider.index;
    entries[collider.index] = entries.back();
    entries.pop_back();
    collider.index = -1;
}

void PhysicsWorld::MarkStale(const Collider& collider) {
    if (collider.index >= 0) entries[collider.index].stale = true;
}

Rect PhysicsWorld::BoundsOf(const Collider& collider) {
    const Matrix& world = collider.Owner().WorldMatrix();
    const std::span<const Vec2> outline = collider.Outline();
    // Starting from a real point keeps the world's origin out of the box. An empty outline gives a
    // box of no size at the offset.
    Vec2 min = world.Point((outline.empty() ? Vec2() : outline[0]) + collider.offset);
    Vec2 max = min;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Vec2 point = world.Point(outline[i] + collider.offset);
        min = Least(min, point);
        max = Most(max, point);
    }
    return Rect::Between(min, max);
}

void PhysicsWorld::ForEachNear(Rect area, LayerSet layers, FunctionRef<void(Collider&)> visit) {
    for (Entry& entry : entries) {
        // This must come before `Meet`, which reads the bounds. Entries on other layers are
        // refreshed too.
        if (entry.stale) entry = {BoundsOf(*entry.collider), entry.collider, false};
        if (Meet(entry.bounds, area) && layers.Contains(entry.collider->Owner().OwnLayer())) visit(*entry.collider);
    }
}

void PhysicsWorld::ForEachPiece(const Collider& collider, Rect area, FunctionRef<void(const Convex&)> visit) {
    const Matrix& world = collider.Owner().WorldMatrix();
    const std::span<const Vec2> outline = collider.Outline();
    const auto place = [&](std::size_t i) { return world.Point(outline[i] + collider.offset); };
    // A solid outline must have four points, and is visited whatever `area` is.
    if (collider.IsSolid()) return visit({{place(0), place(1), place(2), place(3)}, 4});

    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Vec2 from = place(i - 1);
        const Vec2 to = place(i);
        if (Meet(Rect::Between(Least(from, to), Most(from, to)), area)) visit({{from, to}, 2});
    }
}

void PhysicsWorld::ForEachMet(const Collider& collider, Vec2 direction, float distance, LayerSet layers,
                              FunctionRef<void(Collider&, const Impact&)> visit) {
    if (collider.index < 0) return;
    const Rect start = BoundsOf(collider);
    const Vec2 travel = direction * distance;
    // Stretches the box only towards the travel: from 0 to 1, moved by -3, it covers -3 to 1.
    const Rect area = Rect::Between(start.Min() + Least({}, travel), start.Max() + Most({}, travel));

    ForEachNear(area, layers.Within(LayerSet::TouchedBy(collider.Owner().OwnLayer())), [&](Collider& other) {
        // Without the test for a body, two colliders that have none would count as parts of the
        // same one.
        if (&other == &collider || (collider.body && other.body == collider.body)) return;
        std::optional<Impact> first;
        ForEachPiece(collider, area, [&](const Convex& moving) {
            ForEachPiece(other, area, [&](const Convex& still) {
                const std::optional<Impact> impact = Sweep(moving, direction, distance, still);
                if (impact && (!first || impact->distance < first->distance)) first = impact;
            });
        });
        if (first) visit(other, *first);
    });
}
