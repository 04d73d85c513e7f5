#pragma once

#include "run/enemies/Enemy.h"

/// A hunter that follows a smaller player for as long as it stays near.
class ChasingEnemy : public Enemy {
public:
    ChasingEnemy() { overridden = true; }

    static void Describe(TypeInfo<ChasingEnemy>& type);

    void EntityUpdate(float dt) override;

private:
    float chaseSpeed = 0;  ///< Units a second; below the player's, or there is no escape.
};
