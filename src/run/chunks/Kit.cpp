/*
 * Runs one region: it reports when the player comes in and switches its spawners on and off a few
 * at a time. Waking gathers the spawners below the object, `Init` rescales the rectangle and
 * prepares them, and the location setters put the rectangle's centre on a given point. A kit more
 * than one cell from the player's is switched off, and its spawners with it.
 */
#include "run/chunks/Kit.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "run/camera/CameraController.h"
#include "run/chunks/KitManager.h"
#include "run/player/Player.h"
#include "run/spawners/Spawner.h"

void Kit::Describe(TypeInfo<Kit>& type) {
    type.Field("localRect", &Kit::localRect);
    type.Field("scale", &Kit::scale);
    type.Field("spawnSetup", &Kit::spawnSetup);
    type.Field("spawnersToUpdatePerSecond", &Kit::spawnersToUpdatePerSecond);
}

void Kit::OnWake() {
    spawners = Owner().FindAllBelow<Spawner>(Search::IncludeInactive);
    for (const auto& spawner : spawners) spawner->SetKit(*this);
    spawnSetup.Normalise();
}

void Kit::OnDisable() {
    for (const auto& spawner : spawners) {
        if (spawner) spawner->Owner().SetActive(false);
    }
}

void Kit::OnFrame() {
    const Vec2 player = Player::instance->Position();
    // `active` holds the last frame's answer, so only the step from outside to inside is reported.
    const bool wasInside = std::exchange(active, localRect.Contains(player - Owner().Position().XY()));
    if (active && !wasInside) KitManager::instance->PlayerEnteredRegion(m_location);
    if (!spawners.empty()) SwitchSomeSpawners(player);
}

void Kit::SwitchSomeSpawners(Vec2 player) {
    constexpr int kMostSkips = 6;
    const float share = spawnersToUpdatePerSecond * Clock::FrameTime();
    // 20 a second over a frame of 0.016 seconds is 0.32, rounded up to 1. Converting an infinite
    // or undefined share to int would be undefined behaviour, so it counts as 0.
    int due = std::isfinite(share) ? static_cast<int>(std::ceil(share)) : 0;

    // Spawners that have spawned do not lower `due`, so the limit on skips ends the loop when all
    // of them have.
    for (int skips = 0; due > 0 && skips < kMostSkips;) {
        if (++currentSpawnerUpdateItter >= spawners.size()) currentSpawnerUpdateItter = 0;
        Spawner& spawner = *spawners[currentSpawnerUpdateItter];
        if (spawner.IsSpawned()) {
            ++currentSpawnerUpdateItter;
            ++skips;
            continue;
        }
        const Vec2 point = spawner.Owner().Position().XY();
        const float reach = 2 * spawner.SpawnRadius();
        // The direction runs from the player to the spawner. The check compares squared lengths,
        // so a spawn radius of 5 gives a reach of 10, passed as 100.
        spawner.Owner().SetActive(
            CameraController::instance->CheckRadiusInCamera(point, (point - player).Normalised(), reach * reach));
        --due;
    }
}

int Kit::RollSpawner(float& spawnRadius) const {
    const int level = spawnSetup.LevelFor(Random::Range(1, 101));
    // The caller sees a failed roll only as level 0 with a radius of 0.
    if (level < 0) {
        spawnRadius = 0;
        Log::Error(*this, "SPAWNER ROLL FAILED!");
        return 0;
    }
    spawnRadius = spawnSetup.spawnRadiusArr[level];
    return level;
}

void Kit::Init() {
    RecalculateRect();
    InitSpawners();
}

void Kit::RecalculateRect() {
    // From a local scale of 2 to a `scale` of 3 the factor is 1.5, so a width of 100 becomes 150.
    // A second call changes nothing, as the factor is then 1.
    const Vec2 factor = Vec2(scale, scale) / Owner().LocalScale().XY();
    localRect = {localRect.Min() * factor, localRect.Size() * factor};
    Owner().SetLocalScale({scale, scale, 1});
}

void Kit::InitSpawners() {
    for (const auto& spawner : spawners) {
        spawner->Recalculate(CameraController::instance->GetCameraViewDiff());
        spawner->Init();
    }
}

void Kit::SetLocationRaw(Vec2Int loc, Vec2 centrePos) {
    m_location = loc;
    // The object's origin need not be the rectangle's middle: with a centre at x 5, a target of
    // 100 puts the object at 95.
    Owner().SetPosition(Vec3(centrePos - localRect.Centre()));
}

void Kit::SetLocationWithOffset(Vec2Int loc, Vec2Int spawnedByLoc, Vec2 spawnPos) {
    // If cell 2 was centred on x 100 and this kit is 50 wide, cell 3 is centred on 150. The step
    // uses this kit's own size, so an even grid needs kits of one size.
    SetLocationRaw(loc, spawnPos + (loc - spawnedByLoc) * localRect.Size());
}

void Kit::UpdateBasedOnPlayerRegion(Vec2Int pos) {
    const Vec2Int apart = m_location - pos;
    // Diagonal neighbours count too, which makes a block of three by three cells.
    const bool near = std::abs(apart.x) <= 1 && std::abs(apart.y) <= 1;
    // Switching off runs `OnDisable`, which turns the spawners off; after switching on, `OnFrame`
    // brings them back bit by bit.
    if (near != IsActiveAndEnabled()) Owner().SetActive(near);
}

void Kit::SetSpawnerStatus(bool status) {
    for (const auto& spawner : spawners) spawner->SetEnabled(status);
}

void Kit::ForceSpawners(bool status) {
    for (const auto& spawner : spawners) {
        // The objects go on whatever `status` is; `SwitchSomeSpawners` may turn them off again in
        // later frames.
        spawner->Owner().SetActive(true);
        spawner->SetCanSpawn(status);
    }
}

void Kit::RecycleActiveFish() {
    for (const auto& spawner : spawners) spawner->DisableSpawnedObject();
}

void Kit::RecycleFadedFish() {
    for (const auto& spawner : spawners) spawner->DisableFadedObject();
}
