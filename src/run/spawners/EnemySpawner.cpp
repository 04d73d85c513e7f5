/*
 * Spawns an enemy as the player crosses into the radius, and offers the checks by which it is
 * taken back. OnFrame arms the point while the player is outside and fires it once on entry; Adopt
 * then links enemy and spawner both ways. While myEnemy is set, nothing new comes out.
 */
#include "run/spawners/EnemySpawner.h"

#include "run/camera/CameraController.h"
#include "run/chunks/Kit.h"
#include "run/enemies/Enemy.h"
#include "run/enemies/EnemyPool.h"
#include "run/player/Player.h"

namespace {

float SquaredDistanceToPlayer(const Component& from) {
    return (from.Owner().Position().XY() - Player::instance->Position()).SquaredLength();
}

}  // namespace

void EnemySpawner::OnEnable() {
    canSpawn = false;
    ++enabledSpawners;
}

void EnemySpawner::OnDisable() {
    --enabledSpawners;
    // Draws for the next time it is enabled, as OnStart rolls only once.
    Roll();
}

void EnemySpawner::OnFrame() {
    if (myEnemy) return;
    if (SquaredDistanceToPlayer(*this) >= SquaredRadius()) {
        canSpawn = true;
    } else if (std::exchange(canSpawn, false)) {
        // The exchange has disarmed the point already, so an override that spawns nothing is not
        // asked again each frame. The player must leave and return first.
        Spawn();
    }
}

void EnemySpawner::Roll() {
    if (m_kit) spawnLevel = m_kit->RollSpawner(spawnRadius);
}

float EnemySpawner::SpawnRadius() const {
    return spawnRadius * CameraController::instance->GetCameraViewDiff();
}

float EnemySpawner::SquaredRadius() const {
    // A radius of 10 at a view ratio of 1.5 gives 15, compared as 225, which spares a square root.
    const float radius = SpawnRadius();
    return radius * radius;
}

void EnemySpawner::Spawn() {
    Adopt(EnemyPool::instance->GetEnemy(spawnLevel, Owner().Position()));
}

void EnemySpawner::Adopt(SceneObject& enemy) {
    myEnemy = enemy.Require<Enemy>();
    myEnemy->SetSpawner(this);
}

bool EnemySpawner::ShouldDespawn() const {
    // Measured from the enemy, which may have swum far from its spawn point.
    return myEnemy && SquaredDistanceToPlayer(*myEnemy) > SquaredRadius();
}

void EnemySpawner::DisableSpawnedObject() {
    if (myEnemy && myEnemy->Owner().IsActive()) myEnemy->Recycle();
}

void EnemySpawner::DisableFadedObject() {
    if (myEnemy && myEnemy->CheckFadeCondition()) DisableSpawnedObject();
}
