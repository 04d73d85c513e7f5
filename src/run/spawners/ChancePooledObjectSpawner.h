#pragma once

#include "run/spawners/Spawner.h"

/// By chance, places one pooled object, such as a coin or a mine, below itself when its chunk is laid.
class ChancePooledObjectSpawner : public Spawner {
public:
    static void Describe(TypeInfo<ChancePooledObjectSpawner>& type);

    void Init() override;

    /// Returns a used-up object to `ObjectPool`, and has the spawn point that placed it let go of it.
    static void Release(SceneObject& object);

private:
    void OnWake() override;
    void OnDisable() override;

    Ref<SceneObject> original;
    float spawnChance = 0;  ///< Percent.

    Ref<SceneObject> spawnedObject;
};
