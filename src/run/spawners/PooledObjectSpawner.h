#pragma once

#include "run/entities/Entity.h"

class PooledObject;

/// Keeps one pooled object at its own position, and replaces it at a new run if it has gone. It does not follow a chunk
/// that is moved, so it belongs in the scene itself.
class PooledObjectSpawner : public Entity {
public:
    static void Describe(TypeInfo<PooledObjectSpawner>& type);

    void Restart() override;
    /// Its object went back to the pool.
    void Recycled() {
        pooledObj = nullptr;
        myObj = nullptr;
    }

private:
    void OnStart() override { Restart(); }

    Ref<SceneObject> original;

    Ref<PooledObject> pooledObj;
    Ref<SceneObject> myObj;
};

/// Returns its object to `ObjectPool` as soon as that is switched off, and tells the spawner that put it out.
class PooledObject : public Component {
public:
    void SetTemplate(SceneObject& original) { myTemplate = original; }
    void SetSpawner(PooledObjectSpawner& spawner) { mySpawner = spawner; }

private:
    void OnDisable() override;

    Ref<SceneObject> myTemplate;
    Ref<PooledObjectSpawner> mySpawner;
};
