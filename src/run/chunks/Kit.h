#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "run/chunks/SpawnPercentages.h"
#include "run/chunks/Vec2Int.h"

class Spawner;

/// A chunk: one authored rectangle of sea. It tells `KitManager` when the player enters it, and switches the spawn
/// points below it on and off, a few each frame, by how near they are to the view.
class Kit : public Component {
public:
    static void Describe(TypeInfo<Kit>& type);

    /// Draws an enemy level, and the spawn radius that goes with it.
    int RollSpawner(float& spawnRadius) const;

    void Init();
    /// Gives the object its `scale` and makes the rectangle match. Calling it again changes nothing.
    void RecalculateRect();
    void InitSpawners();

    /// Puts the rectangle's centre on `centrePos`.
    void SetLocationRaw(Vec2Int loc, Vec2 centrePos);
    /// Puts it as many chunks away from `spawnPos` as `loc` is from `spawnedByLoc`.
    void SetLocationWithOffset(Vec2Int loc, Vec2Int spawnedByLoc, Vec2 spawnPos);
    Vec2Int Getlocation() const { return m_location; }
    Vec2 Centre() const { return Owner().Position().XY() + localRect.Centre(); }

    /// Keeps the chunk in play only while it is the player's cell or one of the eight around that.
    void UpdateBasedOnPlayerRegion(Vec2Int pos);

    /// Enables or disables every spawn point.
    void SetSpawnerStatus(bool status);
    /// Activates every spawn point, and arms or disarms it.
    void ForceSpawners(bool status);
    void RecycleActiveFish();
    void RecycleFadedFish();

    int kitLevel = 0;  ///< The tier it was laid for.
    bool defaultKit = false;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

    void SwitchSomeSpawners(Vec2 player);

    Rect localRect;  ///< From the chunk's position, in world units.
    float scale = 1;
    SpawnPercentages spawnSetup;
    float spawnersToUpdatePerSecond = 100;

    std::vector<Ref<Spawner>> spawners;
    std::size_t currentSpawnerUpdateItter = 0;
    Vec2Int m_location;
    bool active = false;  ///< The player was inside at the last frame.
};
