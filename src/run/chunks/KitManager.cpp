/*
 * Lays a grid of pooled chunks round the player and keeps it filled as they move. Waking fills one
 * pool for each tier; `LayGrid` then puts the default chunk under the player, and
 * `GenerateSurroundingKits` measures the neighbours from its centre. Entering a cell repeats that
 * second step there. When the tier changes, chunks still in play move from `kitLocations` to
 * `fadedKits` and go back to their pools later.
 */
#include "run/chunks/KitManager.h"

#include "core/utility/TeskUtils.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "run/chunks/Kit.h"
#include "run/player/Player.h"

void PlatformDifficultyContainer::Describe(TypeInfo<PlatformDifficultyContainer>& type) {
    type.Field("spawnLevel", &PlatformDifficultyContainer::spawnLevel);
    type.Field("levelKits", &PlatformDifficultyContainer::levelKits);
    type.Field("defaultKit", &PlatformDifficultyContainer::defaultKit);
}

void KitManager::Describe(TypeInfo<KitManager>& type) {
    type.Field("kits", &KitManager::kits);
}

Kit& PlatformDifficultyContainer::GetDefaultKit() {
    if (!defaultKitInstance) defaultKitInstance = Scene::Copy(*defaultKit);
    return *defaultKitInstance;
}

void KitManager::OnWake() {
    instance = this;
    for (const PlatformDifficultyContainer& tier : kits) {
        for (const auto& original : tier.levelKits) {
            templatesByLevel[tier.spawnLevel].push_back(original);
            kitPools[tier.spawnLevel].Recycle(Scene::Copy(*original));
        }
        maxSpawnLevel = std::max(maxSpawnLevel, tier.spawnLevel);
    }
}

// Chunks go back before `LayGrid` empties the map. The default chunks belong to no pool, so they
// are switched off instead.
void KitManager::Restart() {
    ReturnFadedKits();
    for (const auto& [cell, kit] : kitLocations) {
        if (!kit->defaultKit) ReturnToPool(*kit);
    }
    // Those of earlier tiers are no longer in the grid.
    for (const PlatformDifficultyContainer& tier : kits) {
        if (tier.defaultKitInstance) tier.defaultKitInstance->Owner().SetActive(false);
    }
    // `LayGrid` uses this as the first chunk's cell, so it is reset beforehand.
    currentKitPos = {};
    LayGrid();
}

// Forgets the old grid without giving its chunks back, so a caller must first pool them or move
// them to `fadedKits`.
void KitManager::LayGrid() {
    kitLocations.clear();
    Kit& first = SpawnKit(true);
    kitLocations[currentKitPos] = first;
    // The neighbours are placed from this chunk's centre, so it needs its position before they are
    // generated.
    first.SetLocationRaw(currentKitPos, Player::instance->Position());
    first.ForceSpawners(true);
    GenerateSurroundingKits(currentKitPos);
}

void KitManager::PlayerEnteredRegion(Vec2Int cell) {
    currentKitPos = cell;
    for (const auto& [location, kit] : kitLocations) kit->UpdateBasedOnPlayerRegion(cell);
    GenerateSurroundingKits(cell);
}

void KitManager::GenerateSurroundingKits(Vec2Int cell) {
    constexpr Vec2Int kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    const Vec2 centre = kitLocations.at(cell)->Centre();
    for (const Vec2Int step : kNeighbours) {
        // A cell visited before keeps its chunk. Going from (0, 0) to (1, 0) adds just (2, 0), (2,
        // 1) and (2, -1).
        if (kitLocations.contains(cell + step)) continue;
        Kit& kit = SpawnKit(false);
        kitLocations[cell + step] = kit;
        kit.SetLocationWithOffset(cell + step, cell, centre);
    }
}

Kit& KitManager::SpawnKit(bool defaultKit) {
    // A player past the last tier stays on that tier's chunks: with tiers 0 to 3, tier 5 becomes
    // 3.
    const int tier = std::min(Player::instance->Tier(), maxSpawnLevel);
    Kit& kit =
        defaultKit
            ? kits.at(tier).GetDefaultKit()
            : kitPools[tier].RetrieveOrCreateRandom(*TeskUtils::GetRandom(templatesByLevel.at(tier))).Require<Kit>();
    if (defaultKit) {
        // Past the last tier it is still in play, with its obstacles faded; switching it off and on refreshes them.
        kit.Owner().SetActive(false);
        kit.Owner().SetActive(true);
    }
    kit.defaultKit = defaultKit;
    // `ReturnToPool` picks the pool by this, which stays right after the player's tier has
    // changed.
    kit.kitLevel = tier;
    // Undoes `DisableAllActiveSpawners`; the default chunk does not pass through `ReturnToPool`,
    // which does the same.
    kit.SetEnabled(true);
    kit.SetSpawnerStatus(true);
    kit.Init();
    return kit;
}

void KitManager::DisableAllActiveSpawners() {
    for (const auto& [cell, kit] : kitLocations) {
        kit->SetSpawnerStatus(false);
        kit->SetEnabled(false);
    }
}

void KitManager::SpawnLeveledUpKits() {
    ReturnFadedKits();
    DisableAllActiveSpawners();
    for (const auto& [cell, kit] : kitLocations) {
        if (kit->defaultKit) continue;
        // A chunk already switched off has nothing to fade, so it can be reused at once.
        if (kit->Owner().IsActiveInScene()) {
            fadedKits.push_back(kit);
        } else {
            ReturnToPool(*kit);
        }
    }
    LayGrid();
}

void KitManager::RecycleFadedKitFish() {
    // The fish go first, as the next call empties the list.
    for (const auto& kit : fadedKits) kit->RecycleFadedFish();
    ReturnFadedKits();
}

void KitManager::ReturnFadedKits() {
    for (const auto& kit : fadedKits) ReturnToPool(*kit);
    fadedKits.clear();
}

void KitManager::ReturnToPool(Kit& kit) {
    kitPools[kit.kitLevel].Recycle(kit.Owner());
    kit.SetEnabled(true);
}
