/*
 * Replaces the enemy draw with a chance of one pooled fish, while EnemySpawner still decides when
 * to try.
 */
#include "run/spawners/GoldFishSpawner.h"

#include "core/pools/ObjectPool.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeInfo.h"
#include "run/enemies/Enemy.h"

void GoldFishSpawner::Describe(TypeInfo<GoldFishSpawner>& type) {
    type.Extends<Spawner>();
    type.Field("spawnChance", &GoldFishSpawner::spawnChance);
    type.Field("template", &GoldFishSpawner::original);
}

void GoldFishSpawner::Spawn() {
    // A failed roll uses up this approach of the player, as the point is disarmed before Spawn.
    if (Random::Range(0, 100) < spawnChance) Adopt(ObjectPool::GetObj(*original, Owner().Position()));
}

void GoldFishSpawner::Recycle() {
    ObjectPool::Recycle(*original, myEnemy->Owner());
    // Both links are cut while myEnemy is still set.
    myEnemy->SetSpawner(nullptr);
    RemoveSpawnedObject();
}
