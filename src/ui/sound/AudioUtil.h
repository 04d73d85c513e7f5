#pragma once

#include "engine/scene/Component.h"

/// Sound switches that set the volume of each category, apart from those of `MuteButtons` and with keys of their own.
class AudioUtil : public Component {
public:
    static inline bool isSFXMuted = false;
    static inline bool isMusicMuted = false;

    static void Describe(TypeInfo<AudioUtil>& type);

    static void MuteSFX(bool mute);
    static void MuteMusic(bool mute);
    static void ToggleSFX() { MuteSFX(!isSFXMuted); }
    static void ToggleMusic() { MuteMusic(!isMusicMuted); }

private:
    void OnWake() override;
};
