#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

class Egg;
class FishPodium;
class TreasureChest;

/// The scenery of one tank level or skin, with its podiums and its chest.
class TankStage : public Component {
public:
    static void Describe(TypeInfo<TankStage>& type);

    /// Picks the podiums in use and sets the eggs on them. An egg without a podium here is not shown.
    void Init(std::span<const Egg> activeHatchingEggs);

    int GetPodiumCount() const { return static_cast<int>(activePodiums.size()); }
    TreasureChest& Chest() const;
    bool HasChest() const { return static_cast<bool>(treasureChest); }

    void SpawnEgg(const Egg& newEgg);
    void RemoveEgg(const Egg& eggToRemove);

private:
    void ChoosePodiums();
    FishPodium* PodiumOf(const Egg& egg) const;

    bool isTankSkin = false;
    /// A skin lists three: the one that a young tank has, then the pair that takes its place.
    std::vector<Ref<FishPodium>> podiums;
    Ref<TreasureChest> treasureChest;

    std::vector<Ref<FishPodium>> activePodiums;
};
