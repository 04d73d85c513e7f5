#pragma once

#include "engine/scene/Component.h"

class Label;
class Slider;

/// The egg page: the experience gathered toward the next egg, and the button that claims it.
class UIEggScreen : public Component {
public:
    static inline Ref<UIEggScreen> instance;

    static void Describe(TypeInfo<UIEggScreen>& type);

    /// Refreshes the bar, and offers a claim when an egg is earned, a podium is free and a character is left.
    void Init();
    void SetNewEggStatus(bool ready);

    void UnlockNewEgg();
    /// Pays for the egg that was just added: empties the bar and sets the next target.
    void UnlockEggLogic();

    void OpenHatchUI();
    void TurnOffFishTank();

private:
    void OnWake() override { instance = this; }

    Ref<Slider> eggBarFill;
    Ref<Label> eggBarText;
    Ref<SceneObject> claimButton;
    Ref<SceneObject> progressBar;
    Ref<SceneObject> infoPanel;
    Ref<SceneObject> unlockButton;
};
