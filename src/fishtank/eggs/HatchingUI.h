#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "fishtank/eggs/Egg.h"

class Label;
class Slider;

/// The hatch screen: counts one egg down, shortens the wait for an ad, and hatches it into a character.
class HatchingUI : public Component {
public:
    static inline Ref<HatchingUI> instance;

    static void Describe(TypeInfo<HatchingUI>& type);

    /// Whether any egg in the tank has waited long enough.
    static bool IsEggReadyToHatch();

    /// Follows that egg from now on. With none it stops counting and answers false.
    bool Init(const Egg* displayEgg);
    void UpdateTimer();

    void SkipButtonAction();
    void HatchButtonAction();
    /// Does nothing without an egg, or when no character is left to unlock.
    void UnlockCharacter();

private:
    void OnWake() override { instance = this; }
    void OnEnable() override;
    void OnFrame() override;

    Egg* CurrentEgg() const;
    void ShowWaiting(const Egg& egg);
    void SetEggReady(bool ready);
    void ShortenWait();

    Ref<Label> eggNameText;
    Ref<Label> buttonText;
    Ref<Label> timerText;
    Ref<Slider> sliderHatchProgress;
    Ref<SceneObject> watchAdButton;
    Ref<SceneObject> hatchButton;
    Ref<SceneObject> backButton;
    /// The English wording of `buttonText` while the egg waits and once it is ready.
    std::string timeLeftText;
    std::string unlockingText;

    /// The egg shown, by its ID: the tank owns the egg, and moves it as others come and go.
    std::optional<int> currentEgg;
    TimeSpan timeUntilUnlock;
    bool isEggReady = false;
};
