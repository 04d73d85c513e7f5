#pragma once

#include "engine/math/Curve.h"
#include "run/entities/Entity.h"

/// Scenery that swims to and fro during a run, while it is in view.
class SimpleMovement : public Entity {
public:
    static void Describe(TypeInfo<SimpleMovement>& type);

    void Restart() override { ResetRotation(); }
    void EntityUpdate(float dt) override;

    /// Faces the way it is about to swim.
    void ResetRotation();

private:
    void OnWake() override;
    void OnStart() override;

    /// Turns to a heading in degrees, belly down.
    void Face(float angle);

    /// The sideways sway over time.
    Curve swimCurve;
    Vec3 swimDirection;
    /// World units a second, and world units each way from the start.
    float swimSpeed = 0, swimRange = 0;
    /// 1 on the way out, -1 on the way back.
    int timerDir = 1;
    float timer = 0;

    /// Along the swim direction in z, and the sway in y.
    Vec3 offset;
    Vec3 lastPos, scale, lastMoveDir;
};
