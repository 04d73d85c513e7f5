#pragma once

#include "run/spawners/EnemySpawner.h"

/// A spawn point that now and then puts out a coin fish instead of drawing an enemy.
class GoldFishSpawner : public EnemySpawner {
public:
    static void Describe(TypeInfo<GoldFishSpawner>& type);

    void Spawn() override;
    /// Takes its fish back.
    void Recycle();

private:
    int spawnChance = 0;  ///< Percent.
    Ref<SceneObject> original;
};
