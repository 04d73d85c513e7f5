/*
 * Fetches a pooled object if none is held, and lets that object return itself and report back when
 * it is disabled.
 */
#include "run/spawners/PooledObjectSpawner.h"

#include "core/pools/ObjectPool.h"
#include "engine/reflect/TypeInfo.h"

void PooledObjectSpawner::Describe(TypeInfo<PooledObjectSpawner>& type) {
    type.Field("template", &PooledObjectSpawner::original);
}

void PooledObjectSpawner::Restart() {
    if (myObj) return;
    myObj = ObjectPool::GetObj(*original, Owner().Position());
    pooledObj = myObj->Find<PooledObject>();
    if (pooledObj) {
        pooledObj->SetSpawner(*this);
        pooledObj->SetTemplate(*original);
    }
}

void PooledObject::OnDisable() {
    // A recycled object may serve again, so the spawner link is emptied and Recycled() runs once
    // per placement.
    if (myTemplate) ObjectPool::Recycle(*myTemplate, Owner());
    if (const auto spawner = std::exchange(mySpawner, nullptr)) spawner->Recycled();
}
