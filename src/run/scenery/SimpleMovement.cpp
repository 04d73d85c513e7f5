/*
 * Moves a piece of scenery back and forth along swimDirection with a sideways sway, and turns it
 * to face its travel. EntityUpdate steps a signed timer that works like a position on the path, so
 * both the advance and the sway derive from it. OnStart records the start point that these offsets
 * are added to.
 */
#include "run/scenery/SimpleMovement.h"

#include "engine/reflect/TypeInfo.h"
#include "run/camera/CameraController.h"
#include "run/entities/Facing.h"

void SimpleMovement::Describe(TypeInfo<SimpleMovement>& type) {
    type.Field("swimCurve", &SimpleMovement::swimCurve);
    type.Field("swimDirection", &SimpleMovement::swimDirection);
    type.Field("swimSpeed", &SimpleMovement::swimSpeed);
    type.Field("swimRange", &SimpleMovement::swimRange);
    type.Field("timerDir", &SimpleMovement::timerDir);
    type.Field("timer", &SimpleMovement::timer);
}

void SimpleMovement::EntityUpdate(float dt) {
    // Out of view the timer stands still as well, so the swim resumes where it stopped.
    if (!CameraController::instance->CheckPointInCamera(Owner().Position().XY())) return;
    timer += timerDir * dt;
    offset.z = swimSpeed * timer;
    offset.y = swimCurve(timer);
    const Vec3 position = startPos + Matrix::Facing(swimDirection).Direction(offset);
    Owner().SetLocalPosition(position);
    // Multiplying by timerDir tests only the end being swum towards. With speed 2 and range 6 it
    // turns once timer passes 3; at offset 6.1 the product is then -6.1, so it does not turn again
    // until beyond -6.
    if (offset.z * static_cast<float>(timerDir) > swimRange) timerDir = -timerDir;

    // A zero step has no direction to normalise, so the last heading stays.
    if (position == lastPos) return;
    lastMoveDir = (position - lastPos).Normalised();
    Face(lastMoveDir.XY().Heading());
    lastPos = position;
}

void SimpleMovement::ResetRotation() {
    Face(swimDirection.XY().Heading() - (timerDir > 0 ? 0.0f : 180.0f));
}

void SimpleMovement::OnWake() {
    Entity::OnWake();
    scale = Owner().LocalScale();
}

void SimpleMovement::OnStart() {
    scale = Owner().LocalScale();
    startPos = Owner().LocalPosition();
}

void SimpleMovement::Face(float angle) {
    Owner().SetAngles({0, 0, angle});
    Owner().SetLocalScale(UprightScale(scale, angle));
}
