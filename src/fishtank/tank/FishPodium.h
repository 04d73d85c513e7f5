#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "fishtank/eggs/Egg.h"
#include "fishtank/tank/CameraPositions.h"

class Animator;
class TankStage;
namespace EggAnimation {
enum class State;
}

/// A place for one egg. It holds a model of every rarity; their animations decide which one shows.
class FishPodium : public Component {
public:
    static void Describe(TypeInfo<FishPodium>& type);

    /// Shows the podium empty for the stage that shows it, making its models the first time; the stage then shows
    /// its eggs on it.
    void Init(TankStage& _stage);

    /// Takes the egg and plays that state of its model.
    void Hold(const Egg& egg, EggAnimation::State state);
    void Release(const Egg& egg);

    /// Opens the hatch screen on the podium's egg, seen from that spot.
    void OnClick(CameraPositions position);

private:
    static constexpr int kNoEgg = -1;

    void Play(Egg::Rarity rarity, EggAnimation::State state);

    Ref<SceneObject> eggLocator;

    /// By rarity.
    std::vector<Ref<Animator>> EggAnimator;
    /// The stage that last set the podium up.
    Ref<TankStage> stage;
    int eggID = kNoEgg;
    bool initialized = false;
};
