/*
 * Rolls once per Init for a pooled object and hangs it below the spawn point. The object goes back
 * to ObjectPool by one of two ways: OnDisable returns it with the spawn point, or Release returns
 * it early. Both empty spawnedObject first, so the same object is not handed back twice.
 */
#include "run/spawners/ChancePooledObjectSpawner.h"

#include <limits>

#include "core/pools/ObjectPool.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeInfo.h"

void ChancePooledObjectSpawner::Describe(TypeInfo<ChancePooledObjectSpawner>& type) {
    type.Extends<Spawner>();
    type.Field("template", &ChancePooledObjectSpawner::original);
    type.Field("spawnChance", &ChancePooledObjectSpawner::spawnChance);
}

void ChancePooledObjectSpawner::OnWake() {
    // So that its chunk always keeps it switched on.
    spawnRadius = std::numeric_limits<float>::max();
    Spawner::OnWake();
}

void ChancePooledObjectSpawner::Init() {
    // An object still out blocks a second one. A roll must be below the chance: at 30, a roll of
    // 29 places the object and 30 does not.
    if (spawnedObject || spawnChance <= static_cast<float>(Random::Range(0, 100))) return;
    spawnedObject = ObjectPool::GetObj(*original);
    spawnedObject->SetParent(&Owner(), Keep::Local);
    spawnedObject->SetLocalScale(original->LocalScale());
    // Keep::Local retains the local position from before, so it is zeroed to sit on the spawn
    // point.
    spawnedObject->SetLocalPosition({});
}

void ChancePooledObjectSpawner::OnDisable() {
    if (const auto placed = std::exchange(spawnedObject, nullptr)) ObjectPool::Recycle(*original, *placed);
}

void ChancePooledObjectSpawner::Release(SceneObject& object) {
    auto* spawner = object.FindAbove<ChancePooledObjectSpawner>();
    // Only the spawn point holding this very object lets go, since another may merely be an
    // ancestor.
    if (spawner && spawner->spawnedObject.Get() == &object) spawner->spawnedObject = nullptr;
    ObjectPool::Recycle(object);
}
