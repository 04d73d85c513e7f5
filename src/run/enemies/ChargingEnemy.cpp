/*
 * Runs a charging hunter as a state machine: wander, turn after the player, hold still, speed up
 * along a fixed line, slow down, and wander again. Each state changes the location or heading, and
 * `ApplyPose` then writes both to the object. The base update comes last and leaves the movement
 * alone, because the constructor sets `overridden`.
 */
#include "run/enemies/ChargingEnemy.h"

#include "engine/reflect/TypeInfo.h"

void ChargingEnemy::Describe(TypeInfo<ChargingEnemy>& type) {
    type.Extends<Enemy>();
    type.Field("followPlayerTime", &ChargingEnemy::followPlayerTime);
    type.Field("chargeDelay", &ChargingEnemy::chargeDelay);
    type.Field("chargeSpeed", &ChargingEnemy::chargeSpeed);
    type.Field("accelerationSpeed", &ChargingEnemy::accelerationSpeed);
    type.Field("decelerationSpeed", &ChargingEnemy::decelerationSpeed);
}

using enum ChargingEnemy::ChargingEnemyStates;

void ChargingEnemy::OnEnable() {
    Enemy::OnEnable();
    // An enemy switched off in mid-charge starts afresh when it is reused.
    currentState = Wandering;
    velocity = {};
}

void ChargingEnemy::EntityUpdate(float dt) {
    playerDiffVec = ToPlayer();
    switch (currentState) {
        case Wandering: Prowl(dt); break;
        case FollowPlayer: TakeAim(dt); break;
        case ChargeDelay:
            currentChargeTimer -= dt;
            if (currentChargeTimer <= 0) currentState = ChargeSpeedIncrease;
            break;
        case ChargeSpeedIncrease: SpeedUp(dt); break;
        case ChargeSpeedDecrease: SlowDown(dt); break;
    }
    // Turns the whole object, not just `rotationObj`.
    ApplyPose(Owner());
    Enemy::EntityUpdate(dt);
}

void ChargingEnemy::Prowl(float dt) {
    Wander(dt);
    UpdateRotation(true);
    UpdateAnimations();
    HandleWallHit(dt);
    if (!IsThreateningPlayer()) return;
    currentState = FollowPlayer;
    currentChargeTimer = followPlayerTime;
    UpdateRotation(playerDiffVec);
}

void ChargingEnemy::TakeAim(float dt) {
    // The aim is fixed on the step after the time runs out: 1 second in steps of 0.25 gives four
    // steps of turning, and the fifth sets `chargeDir`.
    if (currentChargeTimer > 0) {
        currentChargeTimer -= dt;
        UpdateRotation(playerDiffVec);
        return;
    }
    currentState = ChargeDelay;
    currentChargeTimer = chargeDelay;
    chargeDir = playerDiffVec.Normalised();
}

void ChargingEnemy::SpeedUp(float dt) {
    const Vec3 lastVel = velocity;
    velocity = MoveToward(velocity, chargeDir * chargeSpeed, accelerationSpeed * dt);
    // No change means full speed was already reached. At speed 10, acceleration 20 and steps of
    // 0.1, five steps get there and the sixth notices.
    if (velocity == lastVel) currentState = ChargeSpeedDecrease;
    // The wander centre moves along, or the enemy would swim back to where it was before the
    // charge.
    startPos = location += velocity * dt;
}

void ChargingEnemy::SlowDown(float dt) {
    velocity = MoveToward(velocity, Vec3(), decelerationSpeed * dt);
    if (velocity == Vec3()) {
        currentState = Wandering;
        ToggleWarningObjects(false);
    }
    startPos = location += velocity * dt;
    timer = 0;
}
