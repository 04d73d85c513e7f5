#pragma once

#include "engine/scene/Component.h"

class CharacterArt;
class Image;
class Label;

/// The display over a run: the experience bar, the form that the fish grows into next, and the pause button.
class HUD : public Component {
public:
    static inline Ref<HUD> instance;

    static void Describe(TypeInfo<HUD>& type);

    /// Makes a hidden icon of each of a character's forms.
    void UpdateFishIcons(const CharacterArt& art);

    /// Hides one icon and shows another; an index without an icon is passed over.
    void UpdateFishIcon(int oldLevel, int newLevel);

    void ToggleFrenzy(bool on);
    void Pause();

    void addXP(int amount) { experience += amount; }
    void ResetXPBar();

private:
    void OnWake() override { instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Image> expSlider;
    Ref<SceneObject> fishTransform;
    Ref<Label> fishEatenText;
    Ref<SceneObject> vignette;
    Ref<SceneObject> pauseButton;

    /// The bar's own count, which rises by one a frame at most.
    int level = 0;
    int experience = 0;

    /// The way through the bar's level, from 0; 1 and above until the level catches up.
    float expProgression = 0;
    /// Zeroed with the bar; the label shows the inventory's count instead.
    int fishEaten = 0;
};
