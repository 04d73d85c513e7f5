#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Curve.h"
#include "engine/scene/Asset.h"
#include "fishtank/eggs/Egg.h"

class SceneObject;
class SkyboxScriptable;

/// The player's fish at one level.
struct GameProgressionSettings {
    static void Describe(TypeInfo<GameProgressionSettings>& type);

    float scale = 0;                       ///< Of the art and the collider.
    float cameraOrthoSize = 0;             ///< Half the visible height, in world units.
    Ref<SkyboxScriptable> skyboxOverride;  ///< Blended to on reaching this level.
    Ref<SceneObject> evolutionPFX;         ///< Played on leaving this level, in place of the fish's own.
    Ref<SceneObject> deathPFX;             ///< In place of the fish's own.
};

/// How long eggs take to hatch.
struct EggTimers {
    static void Describe(TypeInfo<EggTimers>& type);

    /// Minutes, by `Egg::Rarity`.
    float Item(int rarity) const { return eggMinutes.at(rarity); }

    std::vector<float> eggMinutes = std::vector<float>(4);
};

/// The game's tuning. `SettingsContainer` publishes it, and settings/GlobalSettings.json explains each value.
class GlobalSettings : public Asset {
public:
    static void Describe(TypeInfo<GlobalSettings>& type);

    /// One for each level from 0 to the cap.
    std::vector<GameProgressionSettings> progressionSettings;

    // Eggs
    std::vector<Egg::Rarity> presetUnlockRarities;
    Curve eggExpCostCurve;
    int eggExpCostIncrement = 0;
    EggTimers unlockTimers;
    int minutesRemovedForWatchingAd = 0;

    // Fish food
    Curve foodPerLevelBeforeUpgrade;
    float upgradedFishCostPercentage = 0;
    int maxFishFoodFromTankOne = 0;
    int maxFishFoodFromTankTwo = 0;
    int maxFishFoodBonus = 0;

    // What evolutions give in a run
    float swimSpeedMultiplier = 0;
    float hungerDepletionMultiplier = 0;
    float eggXPBonus = 0;

    // The tank and its chest
    std::vector<int> tankUpgradeCosts = std::vector<int>(5);
    int maxCoinsBeforeUpgrade = 0;
    int maxCoinsAfterUpgrade = 0;
    int maxCoinsBonus = 0;
    int fishCoinsPerMinuteLevel1 = 0;
    int fishCoinsPerMinuteLevel2 = 0;
    int fishCoinsPerMinuteLevel3 = 0;
    int fishCoinsPerMinuteLevel4 = 0;
};
