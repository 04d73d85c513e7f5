/*
 * Swims straight at a smaller player within reach, and otherwise wanders like other enemies; with
 * the player dead it does neither. The base update runs in every case, but `overridden` keeps it
 * from moving the enemy a second time.
 */
#include "run/enemies/ChasingEnemy.h"

#include "engine/reflect/TypeInfo.h"
#include "run/player/Player.h"

void ChasingEnemy::Describe(TypeInfo<ChasingEnemy>& type) {
    type.Extends<Enemy>();
    type.Field("chaseSpeed", &ChasingEnemy::chaseSpeed);
}

void ChasingEnemy::EntityUpdate(float dt) {
    if (Player::instance->CurrentState() != Player::PlayerStates::Dead) {
        if (IsThreateningPlayer() && !IsFading()) {
            // Moves the wander centre along with the chase, so that the enemy resumes swimming
            // near where it gave up.
            WanderFrom(Owner().Position());
            location = MoveToward(Owner().Position(), Player::instance->Owner().Position(), chaseSpeed * dt);
            UpdateRotation(true);
            UpdateAnimations();
            ApplyPose(*rotationObj);
        } else {
            // Its heading is taken over two steps, from where it stood before this one.
            const Vec3 before = Owner().Position();
            Wander(dt);
            UpdateRotation(true);
            UpdateAnimations();
            CheckDespawn();
            HandleWallHit(dt);
            ApplyPose(*rotationObj);
            lastPos = before;
        }
    }
    Enemy::EntityUpdate(dt);
}
