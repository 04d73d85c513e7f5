#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

/// Now and then sends a dashing fish across the screen, more often the longer the run has lasted.
class ShootingFishSpawner : public Component {
public:
    static void Describe(TypeInfo<ShootingFishSpawner>& type);

private:
    void OnFrame() override;

    void Send();

    Ref<SceneObject> shootingFishTemplate;
    float spawnCheckIntervals = 5;  ///< Seconds.
    Curve spawnChance;              ///< Percent at each check, by seconds of the run.

    float currentCheckTimer = 0;
    /// Every fish it has made. Those that are inactive have finished.
    std::vector<Ref<SceneObject>> fish;
};
