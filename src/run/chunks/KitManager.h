#pragma once

#include <map>
#include <vector>

#include "core/pools/RecycleList.h"
#include "engine/scene/Component.h"
#include "run/chunks/Vec2Int.h"

class Kit;

/// The chunks of one difficulty tier. They are all one size.
struct PlatformDifficultyContainer {
    static void Describe(TypeInfo<PlatformDifficultyContainer>& type);

    /// The one copy of `defaultKit`, made on first use.
    Kit& GetDefaultKit();

    int spawnLevel = 0;  ///< The tier, which is also the container's place in the list.
    std::vector<Ref<SceneObject>> levelKits;
    /// Laid right under the player when the tier begins, so it should be harmless.
    Ref<Kit> defaultKit;

    Ref<Kit> defaultKitInstance;
};

/// Makes the sea endless: it keeps a chunk in the player's cell and in the eight around it. Chunks left behind are
/// switched off but stay in the grid, until a transformation or a new run lays a fresh one.
class KitManager : public Component {
public:
    static void Describe(TypeInfo<KitManager>& type);

    /// Lays the first tier's grid for a new run.
    void Restart();

    void PlayerEnteredRegion(Vec2Int cell);
    void PlayerExitedRegion(Vec2Int /*cell*/) {}
    /// Takes a chunk of the player's tier, ready to be placed.
    Kit& SpawnKit(bool defaultKit);
    /// Fills the empty cells around one that is filled.
    void GenerateSurroundingKits(Vec2Int cell);

    // A major transformation calls these in turn.

    void DisableAllActiveSpawners();
    /// Lays the new tier's grid. The old chunks that were in play stay while they fade.
    void SpawnLeveledUpKits();
    /// Takes the old chunks back.
    void RecycleFadedKitFish();

    static inline Ref<KitManager> instance;

private:
    void OnWake() override;
    void OnStart() override { LayGrid(); }

    void LayGrid();
    void ReturnToPool(Kit& kit);
    void ReturnFadedKits();

    std::vector<PlatformDifficultyContainer> kits;

    std::map<int, RecycleList> kitPools;
    std::map<int, std::vector<Ref<SceneObject>>> templatesByLevel;
    int maxSpawnLevel = 0;
    std::map<Vec2Int, Ref<Kit>> kitLocations;
    Vec2Int currentKitPos;
    std::vector<Ref<Kit>> fadedKits;
};
