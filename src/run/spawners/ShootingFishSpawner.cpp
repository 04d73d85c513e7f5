/*
 * Checks at intervals whether to send a dashing fish, with a chance that follows the run's time.
 * Finished fish are switched on again, so the list grows only when all are out at once.
 */
#include "run/spawners/ShootingFishSpawner.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "run/flow/GameController.h"

void ShootingFishSpawner::Describe(TypeInfo<ShootingFishSpawner>& type) {
    type.Field("shootingFishTemplate", &ShootingFishSpawner::shootingFishTemplate);
    type.Field("spawnCheckIntervals", &ShootingFishSpawner::spawnCheckIntervals);
    type.Field("spawnChance", &ShootingFishSpawner::spawnChance);
}

void ShootingFishSpawner::OnFrame() {
    // The timer starts at 0, so the first check comes as soon as time passes, not after a full
    // interval.
    currentCheckTimer -= Clock::FrameTime();
    if (currentCheckTimer >= 0) return;
    currentCheckTimer = spawnCheckIntervals;
    // The chance is rounded down and must exceed the roll: 12.9 becomes 12, which a roll of 11
    // passes and 12 does not.
    if (static_cast<int>(std::floor(spawnChance(GameController::GetGameTime()))) > Random::Range(0, 100)) Send();
}

void ShootingFishSpawner::Send() {
    // A fish waits while the run stands still, and all that piled up would dash at once.
    const auto isOut = [](const Ref<SceneObject>& one) { return one->IsActive(); };
    // Outside the Game state one fish may still be sent if none is out.
    if (GameController::CurrentState() != GameStates::Game && std::ranges::any_of(fish, isOut)) return;

    if (const auto finished = std::ranges::find_if_not(fish, isOut); finished != fish.end()) {
        (*finished)->SetActive(true);
    } else {
        fish.emplace_back(Scene::Copy(*shootingFishTemplate));
    }
}
