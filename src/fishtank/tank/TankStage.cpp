/*
 * Puts the tank's eggs on a stage's podiums. Init settles which podiums are in use, and from then
 * on an egg's ID is its index among them, so SpawnEgg and RemoveEgg do nothing before Init has
 * run. An egg whose ID is past the last podium in use is skipped without an error.
 */
#include "fishtank/tank/TankStage.h"

#include "core/names/GameAnimations.h"
#include "engine/reflect/TypeInfo.h"
#include "fishtank/chest/TreasureChest.h"
#include "fishtank/tank/FishPodium.h"
#include "fishtank/tank/FishTank.h"

void TankStage::Describe(TypeInfo<TankStage>& type) {
    type.Field("isTankSkin", &TankStage::isTankSkin);
    type.Field("podiums", &TankStage::podiums);
    type.Field("treasureChest", &TankStage::treasureChest);
}

namespace {

constexpr int kSecondPodiumLevel = 2;

}  // namespace

void TankStage::Init(std::span<const Egg> activeHatchingEggs) {
    ChoosePodiums();
    for (const Ref<FishPodium>& podium : activePodiums) podium->Init(*this);
    for (const Egg& egg : activeHatchingEggs) {
        if (FishPodium* podium = PodiumOf(egg)) podium->Hold(egg, EggAnimation::State::ANM_EggIdle);
    }
}

void TankStage::ChoosePodiums() {
    activePodiums = podiums;
    // Only a skin with exactly three podiums swaps them by level; other stages use their whole
    // list. At tank level 1 podium 0 stands alone, and from level 2 egg 0 is on podium 1 instead.
    if (!isTankSkin || podiums.size() != 3) return;

    const bool pair = FishTank::instance->TankLevel() >= kSecondPodiumLevel;
    activePodiums = pair ? std::vector{podiums[1], podiums[2]} : std::vector{podiums[0]};
    podiums[0]->Owner().SetActive(!pair);
    podiums[1]->Owner().SetActive(pair);
    podiums[2]->Owner().SetActive(pair);
}

TreasureChest& TankStage::Chest() const {
    return *treasureChest;
}

void TankStage::SpawnEgg(const Egg& newEgg) {
    if (FishPodium* podium = PodiumOf(newEgg)) podium->Hold(newEgg, EggAnimation::State::ANM_EggUnlock);
}

void TankStage::RemoveEgg(const Egg& eggToRemove) {
    if (FishPodium* podium = PodiumOf(eggToRemove)) podium->Release(eggToRemove);
}

FishPodium* TankStage::PodiumOf(const Egg& egg) const {
    return egg.ID < GetPodiumCount() ? activePodiums[egg.ID].Get() : nullptr;
}
