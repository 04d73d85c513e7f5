/*
 * Binds the fields of the tuning structures to the names they go by in data. GlobalSettings is the
 * root: its progressionSettings hold GameProgressionSettings entries and its unlockTimers an
 * EggTimers, each of which registers its own fields. Nothing is computed or checked here, so a
 * value with no data keeps the default from its declaration, mostly 0.
 */
#include "run/settings/GlobalSettings.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"
#include "run/settings/SkyboxScriptable.h"

// The string is the name in data and the pointer is the member it fills. The two are independent,
// so renaming a member leaves the data valid as long as its string stays.
void GameProgressionSettings::Describe(TypeInfo<GameProgressionSettings>& type) {
    type.Field("scale", &GameProgressionSettings::scale);
    type.Field("cameraOrthoSize", &GameProgressionSettings::cameraOrthoSize);
    type.Field("skyboxOverride", &GameProgressionSettings::skyboxOverride);
    type.Field("evolutionPFX", &GameProgressionSettings::evolutionPFX);
    type.Field("deathPFX", &GameProgressionSettings::deathPFX);
}

void EggTimers::Describe(TypeInfo<EggTimers>& type) {
    // EggTimers::Item indexes this list by rarity with at(), which throws when the list is too
    // short. The four default entries cover rarities 0 to 3.
    type.Field("eggMinutes", &EggTimers::eggMinutes);
}

void GlobalSettings::Describe(TypeInfo<GlobalSettings>& type) {
    // The position in the list is the level, counted from 0, so a cap of 10 takes 11 entries and
    // their order matters.
    type.Field("progressionSettings", &GlobalSettings::progressionSettings);
    type.Field("presetUnlockRarities", &GlobalSettings::presetUnlockRarities);
    type.Field("eggExpCostCurve", &GlobalSettings::eggExpCostCurve);
    type.Field("eggExpCostIncrement", &GlobalSettings::eggExpCostIncrement);
    type.Field("unlockTimers", &GlobalSettings::unlockTimers);
    type.Field("minutesRemovedForWatchingAd", &GlobalSettings::minutesRemovedForWatchingAd);
    type.Field("foodPerLevelBeforeUpgrade", &GlobalSettings::foodPerLevelBeforeUpgrade);
    type.Field("upgradedFishCostPercentage", &GlobalSettings::upgradedFishCostPercentage);
    type.Field("maxFishFoodFromTankOne", &GlobalSettings::maxFishFoodFromTankOne);
    type.Field("maxFishFoodFromTankTwo", &GlobalSettings::maxFishFoodFromTankTwo);
    type.Field("maxFishFoodBonus", &GlobalSettings::maxFishFoodBonus);
    type.Field("swimSpeedMultiplier", &GlobalSettings::swimSpeedMultiplier);
    type.Field("hungerDepletionMultiplier", &GlobalSettings::hungerDepletionMultiplier);
    type.Field("eggXPBonus", &GlobalSettings::eggXPBonus);
    // Starts as five zeros until data fills it.
    type.Field("tankUpgradeCosts", &GlobalSettings::tankUpgradeCosts);
    type.Field("maxCoinsBeforeUpgrade", &GlobalSettings::maxCoinsBeforeUpgrade);
    type.Field("maxCoinsAfterUpgrade", &GlobalSettings::maxCoinsAfterUpgrade);
    type.Field("maxCoinsBonus", &GlobalSettings::maxCoinsBonus);
    // Each level's rate is a field of its own, so a fifth level would need a new member and a new
    // line here.
    type.Field("fishCoinsPerMinuteLevel1", &GlobalSettings::fishCoinsPerMinuteLevel1);
    type.Field("fishCoinsPerMinuteLevel2", &GlobalSettings::fishCoinsPerMinuteLevel2);
    type.Field("fishCoinsPerMinuteLevel3", &GlobalSettings::fishCoinsPerMinuteLevel3);
    type.Field("fishCoinsPerMinuteLevel4", &GlobalSettings::fishCoinsPerMinuteLevel4);
}
