/*
 * Eating a mine kills the player and skips the base class's rewards; the mine then goes back
 * through `ChancePooledObjectSpawner`.
 */
#include "run/enemies/SeaMine.h"

#include "engine/reflect/TypeInfo.h"
#include "run/effects/PFXPool.h"
#include "run/player/Player.h"
#include "run/spawners/ChancePooledObjectSpawner.h"

void SeaMine::Describe(TypeInfo<SeaMine>& type) {
    type.Extends<Enemy>();
    type.Field("explosionPFX", &SeaMine::explosionPFX);
}

void SeaMine::OnKilled(bool /*doublePoints*/) {
    Player::instance->Die();
    // Placed before `Recycle`, while the mine still stands where it was hit.
    PFXPool::instance->PlayPFX(*explosionPFX, Owner().Position());
    Recycle();
}

void SeaMine::Recycle() {
    ChancePooledObjectSpawner::Release(Owner());
}
