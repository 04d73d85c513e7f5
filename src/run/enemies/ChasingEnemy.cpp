#include "run/enemies/ChasingEnemy.h"

#include "engine/reflect/TypeInfo.h"
#include "run/player/Player.h"

void ChasingEnemy::Describe(TypeInfo<ChasingEnemy>& type) {
    type.Extends<Enemy>();
    type.Field("chaseSpeed", &ChasingEnemy::chaseSpeed);
}

void ChasingEnemy::EntityUpdate(float dt) {
    if (Player::instance->CurrentState() != Player::PlayerStates::Dead) {
        const bool chasing = IsThreateningPlayer() && !IsFading();
        if (chasing) {
            WanderFrom(Owner().Position());
            location = MoveToward(Owner().Position(), Player::instance->Owner().Position(), chaseSpeed * dt);
        } else {
            Wander(dt);
        }
        UpdateRotation(true);
        UpdateAnimations();
        if (!chasing) HandleWallHit(dt);
        ApplyPose(*rotationObj);
    }
    Enemy::EntityUpdate(dt);
}
