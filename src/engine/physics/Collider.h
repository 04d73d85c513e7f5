#pragma once

#include <span>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

class Collider;
class KinematicBody;

/// What a cast met.
struct CastHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;         ///< Out of the collider that was met.
    float distance = 0;  ///< 0 for one that was overlapped from the start.
};

/// A shape in the plane that follows its object's place, turn and scale. Depth is ignored.
class Collider : public Component {
public:
    static void Describe(TypeInfo<Collider>& type);

    /// From the object's origin, in its own units.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    /// The nearest body on this object or above it, or null.
    KinematicBody* Body() const;

    /// The upright box around it, in the world.
    Rect Bounds() const;

    /// False while the collider is off.
    bool Contains(Vec2 worldPoint) const;

    /// Slides the shape along a unit direction and fills `hits`, nearest first, with what it meets or overlaps already,
    /// also over no distance. It meets only what its layer touches, and nothing of its own body.
    std::span<CastHit> Cast(Vec2 direction, float distance, std::span<CastHit> hits) const;

protected:
    /// The shape is no longer what `Outline` last gave.
    void Reshape();

private:
    friend class KinematicBody;
    friend class PhysicsWorld;

    /// The corners of a convex shape or the points of a chain, in the object's space and without the offset.
    virtual std::span<const Vec2> Outline() const = 0;
    virtual bool IsSolid() const = 0;

    void JoinBody();
    void LeaveBody();

    void OnWake() final { WatchMoves(); }
    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final { Reshape(); }

    Vec2 offset;
    Ref<KinematicBody> body;  ///< The one it joined, while it is on.
    int index = -1;           ///< Its place in the physics world while it is on.
};
