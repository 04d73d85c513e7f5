#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class Animator;
class Button;
class CharacterArt;
class Label;
class ParticleEmitter;
class Slider;
enum class CameraPositions;
enum class GameSound;
enum class PanelID;

/// The end-of-round screen. It stores the round's result at once, then shows the score pouring into the egg bar while
/// the fish shrinks back through its forms.
class EOR_UI : public Component {
public:
    static inline Ref<EOR_UI> instance;

    static void Describe(TypeInfo<EOR_UI>& type);

    /// Turns the score into egg experience, commits it and fills the screen. The tutorial's round sets no high score.
    void Init(bool FTUELaunch);

    /// Starts the count-up; the screen's animation calls it once the screen is up.
    void StartScoreTick();

    // The buttons, which do nothing while the interstitial after the count-up is awaited.
    void RestartGame();
    void ReturnToMenu();
    void ReturnToFishTank();
    void ReturnToHatch();
    void ReturnToCharacterSelect();

    void SetButtonsEnabledForFTUE(bool interactable);

private:
    void OnWake() override;

    void ShowFish();
    void ShowForm(int level);
    void ShowTankButtonFish();
    void ShowMarkers(bool eggEarned);
    void ShowExperience(int experience, int maxExperience);
    void ScaleFish(float level);
    Routine ApplyScores();
    void StopCounting();
    void Leave(CameraPositions camera, PanelID page, GameSound sound);

    Ref<SceneObject> fishContainer;
    Ref<SceneObject> tankButtonCharacterContainer;
    Ref<SceneObject> scoreBanner;
    Ref<Label> scoreBannerText;
    Ref<SceneObject> hiscoreBanner;
    Ref<Label> hiScoreBannerText;
    Ref<Label> hiScoreText;
    Ref<Label> expText;
    Ref<Slider> expSlider;
    Ref<Button> hatchButton;
    Ref<Button> backButton;
    Ref<SceneObject> hatchNotification;
    Ref<SceneObject> fishTankNotification;
    Ref<Animator> eggProgressAnimator;
    Ref<Animator> burstAnimator;

    /// The first plays during the count-up, the second as the fish nears its first form.
    Ref<ParticleEmitter> evoPFX;
    Ref<ParticleEmitter> finalEvoPFX;

    /// Seconds of count-up for each point, up to one second in all; about 0.01.
    float timeBetweenScoreTicks = 0;

    /// The fish's scale by its share of the level cap, and the bar's value by its share of an egg.
    Curve depleteScaleCurve;
    Curve eggExpFillBiasCurve;

    Ref<CharacterArt> artObj;

    /// The egg experience before this round's score was added, and what the bar shows of it as the count goes up.
    int expOnEnter = 0;
    int currentEXP = 0;

    /// Seconds into the count-up, and the fish's scale as it shrinks back.
    float scoreIncreaseTimer = 0;
    float scaleVal = 1;
    bool inputEnabled = true;
};
