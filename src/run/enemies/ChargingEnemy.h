#pragma once

#include "run/enemies/Enemy.h"

/// A hunter that takes aim at a smaller player, holds still, then charges in a straight line.
class ChargingEnemy : public Enemy {
public:
    enum class ChargingEnemyStates { Wandering, FollowPlayer, ChargeDelay, ChargeSpeedIncrease, ChargeSpeedDecrease };

    ChargingEnemy() { overridden = true; }

    static void Describe(TypeInfo<ChargingEnemy>& type);

    void EntityUpdate(float dt) override;

    ChargingEnemyStates CurrentState() const { return currentState; }

private:
    void OnEnable() override;

    void Prowl(float dt);
    void TakeAim(float dt);
    void SpeedUp(float dt);
    void SlowDown(float dt);

    float followPlayerTime = 0;   ///< Seconds for which it turns after the player.
    float chargeDelay = 0;        ///< Seconds between fixing its aim and the charge: the time to dodge.
    float chargeSpeed = 0;        ///< Units a second.
    float accelerationSpeed = 0;  ///< Units a second, each second.
    float decelerationSpeed = 0;

    ChargingEnemyStates currentState = ChargingEnemyStates::Wandering;
    float currentChargeTimer = 0;
    Vec3 playerDiffVec;  ///< From it to the player, as this step began.
    Vec3 chargeDir;
    Vec3 velocity;
};
