/*
 * Turns the warning toggle into a countdown that kills a player who stays threatened for too long.
 */
#include "run/enemies/EnemyJelly.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "run/player/Player.h"

void EnemyJelly::Describe(TypeInfo<EnemyJelly>& type) {
    type.Extends<Enemy>();
    type.Field("inRangeKillDelay", &EnemyJelly::inRangeKillDelay);
}

void EnemyJelly::OnEnable() {
    Enemy::OnEnable();
    inRangeTimer = 0;
}

void EnemyJelly::ToggleWarningObjects(bool status) {
    // The time builds up only while threat and warning hold together; a call without both sets it
    // back to 0.
    inRangeTimer = status && IsWarning() ? inRangeTimer + Clock::FrameTime() : 0;
    if (inRangeTimer > inRangeKillDelay) Player::instance->Die();
    Enemy::ToggleWarningObjects(status);
}
