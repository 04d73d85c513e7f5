#pragma once

#include "run/spawners/Spawner.h"

class Enemy;

/// Puts out one enemy, of a level drawn from its chunk's table, when the player comes within the spawn radius. It must
/// have seen the player outside the radius first, so that nothing appears in view.
class EnemySpawner : public Spawner {
public:
    /// The drawn radius, grown with the view.
    float SpawnRadius() const override;
    float SquaredRadius() const;
    bool IsSpawned() const override { return static_cast<bool>(myEnemy); }

    void Spawn() override;
    void DisableSpawnedObject() override;
    void DisableFadedObject() override;

    /// Whether the player has left its enemy behind.
    bool ShouldDespawn() const;
    void RemoveSpawnedObject() { myEnemy = nullptr; }

    static int EnabledSpawners() { return enabledSpawners; }

protected:
    void Adopt(SceneObject& enemy);

    Ref<Enemy> myEnemy;

private:
    void OnStart() override { Roll(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void Roll();

    static inline int enabledSpawners = 0;

    int spawnLevel = 0;
};
