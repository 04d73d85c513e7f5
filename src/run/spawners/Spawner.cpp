/*
 * Keeps the state that spawn points share, and a list of all that woke, so that a new run can arm
 * them together.
 */
#include "run/spawners/Spawner.h"

#include "engine/reflect/TypeInfo.h"
#include "run/chunks/Kit.h"

void Spawner::Describe(TypeInfo<Spawner>& type) {
    type.Field("canSpawn", &Spawner::canSpawn);
    type.Field("spawnRadius", &Spawner::spawnRadius);
}

void Spawner::RespawnAllObjects() {
    for (const auto& spawner : allSpawners) {
        // An entry whose spawner is gone is skipped.
        if (spawner) spawner->canSpawn = true;
    }
}

void Spawner::SetKit(Kit& owningKit) {
    m_kit = owningKit;
}
