#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Convex.h"

/// The colliders that are on. Their bounds lie side by side in one array and are brought up to date by the question
/// that needs them: with a few hundred colliders that nearly all move, and a few questions a frame, a scan costs less
/// than keeping a tree.
class PhysicsWorld {
public:
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void MarkStale(const Collider& collider);

    static Rect BoundsOf(const Collider& collider);

    /// Visits the colliders on `layers` whose bounds meet `area`. `visit` must not switch any on or off.
    static void ForEachNear(Rect area, LayerSet layers, FunctionRef<void(Collider&)> visit);

    /// Visits the box, or those edges of the chain that come near `area`.
    static void ForEachPiece(const Collider& collider, Rect area, FunctionRef<void(const Convex&)> visit);

    /// Visits what `collider` meets on `layers` as it slides, each once, leaving out its own body.
    static void ForEachMet(const Collider& collider, Vec2 direction, float distance, LayerSet layers,
                           FunctionRef<void(Collider&, const Impact&)> visit);
};
