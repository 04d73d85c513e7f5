#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// The switches for music and for sound effects. Each shows one of two buttons, and all of them stay in step.
class MuteButtons : public Component {
public:
    /// These tell whether it is muted now.
    static inline Event<bool> OnMusicStatusChange;
    static inline Event<bool> OnSFXStatusChange;

    static void Describe(TypeInfo<MuteButtons>& type);

    /// These flip the stored switch.
    void OnMuteMusic();
    void OnMuteSFX();

    void ToggleMusicButtons(bool muted);
    void ToggleSFXButtons(bool muted);

private:
    void OnWake() override;

    Ref<SceneObject> musicOn;
    Ref<SceneObject> musicOff;
    Ref<SceneObject> SFXOn;
    Ref<SceneObject> SFXOff;

    /// What a master category gets when it is not muted.
    float defaultMusicVol = 1;
    float defaultSFXVol = 1;
};
