#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Kit;

/// A spawn point of a chunk. The chunk decides which are switched on; each decides when to spawn.
class Spawner : public Component {
public:
    static void Describe(TypeInfo<Spawner>& type);

    /// Arms every spawn point that ever woke, for a new run.
    static void RespawnAllObjects();
    /// Forgets every spawn point, as a fresh process has it. Only while no scene is loaded.
    static void ResetStaticFields() { allSpawners.clear(); }

    /// World units.
    virtual float SpawnRadius() const { return spawnRadius; }
    void SetSpawnRadius(float value) { spawnRadius = value; }
    /// The chunk leaves a spawn point alone while this is true.
    virtual bool IsSpawned() const { return false; }

    virtual void Spawn() {}
    /// Take back what is out: in any case, or only if the player has outgrown it.
    virtual void DisableSpawnedObject() {}
    virtual void DisableFadedObject() {}
    /// Its chunk is being laid, at this zoom ratio.
    virtual void Recalculate(float /*size*/) {}
    virtual void Init() {}

    void SetCanSpawn(bool status) { canSpawn = status; }
    void SetKit(Kit& owningKit);

protected:
    void OnWake() override { allSpawners.emplace_back(this); }

    bool canSpawn = true;
    float spawnRadius = 0;
    Ref<Kit> m_kit;

private:
    static inline std::vector<Ref<Spawner>> allSpawners;
};
