/*
 * Moves a hazard along its curve and spins it, on top of the fading it inherits. Waking records
 * the local start position, which each enabling and restart returns to and from which the slide is
 * measured.
 */
#include "run/levelobjects/Obstacle.h"

#include "engine/physics/KinematicBody.h"
#include "engine/reflect/TypeInfo.h"
#include "run/entities/RunLayers.h"

void Obstacle::Describe(TypeInfo<Obstacle>& type) {
    type.Extends<LevelBasedObject>();
    type.Field("rotationSpeed", &Obstacle::rotationSpeed);
    type.Field("movementCurve", &Obstacle::movementCurve);
    type.Field("movementDirection", &Obstacle::movementDirection);
}

void Obstacle::OnWake() {
    // The layer must be set before the base wakes, because the base stores it as the one to
    // restore after a fade.
    Owner().SetLayer(RunLayers::Get().obstacle);
    LevelBasedObject::OnWake();
    startLocal = Owner().LocalPosition();
    if (!Owner().Find<KinematicBody>()) Owner().Add<KinematicBody>();
}

void Obstacle::OnEnable() {
    LevelBasedObject::OnEnable();
    ReturnToStart();
}

void Obstacle::Restart() {
    LevelBasedObject::Restart();
    ReturnToStart();
}

void Obstacle::ReturnToStart() {
    Owner().SetLocalPosition(startLocal);
    startPos = Owner().Position();
}

void Obstacle::EntityUpdate(float dt) {
    timer += dt;
    if (movementDirection.x != 0 && movementDirection.y != 0) {
        // The offset is taken from the start, not added up: a curve value of 0.5 with direction
        // (2, 1, 0) gives (1, 0.5, 0).
        Owner().SetLocalPosition(startLocal + movementDirection * movementCurve(timer));
    }
    if (rotationSpeed != 0) Owner().Turn({0, 0, rotationSpeed * dt});
    // This comes last so that the drift of a faded obstacle overrides the position the slide has
    // just set.
    LevelBasedObject::EntityUpdate(dt);
}
