#pragma once

#include "engine/math/Curve.h"
#include "run/levelobjects/LevelBasedObject.h"

/// A hazard of a chunk, which may slide or spin. Its tag is what kills the player; its layer is what enemies turn at.
class Obstacle : public LevelBasedObject {
public:
    static void Describe(TypeInfo<Obstacle>& type);

    void Restart() override;
    void EntityUpdate(float dt) override;

private:
    void OnWake() override;
    void OnEnable() override;

    void ReturnToStart();

    float rotationSpeed = 0;  ///< Degrees a second.
    Curve movementCurve;      ///< Multiples of `movementDirection`, over seconds.
    /// It slides only when neither x nor y is 0.
    Vec3 movementDirection{0, 1, 0};

    Vec3 startLocal;
    float timer = 0;
};
