/*
 * Mutes music and effects through stored switches and keeps the on and off buttons matched to
 * them. A press flips the stored value, sets the volume from it and raises a static event with the
 * result. Every listening instance, the pressed one included, swaps its buttons in answer to that
 * event.
 */
#include "ui/sound/MuteButtons.h"

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"

namespace {

/// A stored switch and the master category that it silences.
struct Switch {
    std::string_view key;
    GameSoundCategory category;

    /// Sets the category's volume by the switch, and answers whether it is muted.
    bool Apply(float volume) const {
        const bool muted = Preferences::GetInt(key) == 1;
        Sound::SetCategoryVolume(category, muted ? 0 : volume);
        return muted;
    }

    // The new value is stored first because Apply reads it back from the store. A stored 1 becomes
    // 0, and anything else becomes 1.
    bool Flip(float volume) const {
        Preferences::SetInt(key, Preferences::GetInt(key) == 1 ? 0 : 1);
        return Apply(volume);
    }
};

constexpr Switch kMusic{"MutedMusic", GameSoundCategory::Music_Master};
constexpr Switch kEffects{"MutedSFX", GameSoundCategory::SFX_Master};

}  // namespace

void MuteButtons::Describe(TypeInfo<MuteButtons>& type) {
    type.Field("musicOn", &MuteButtons::musicOn);
    type.Field("musicOff", &MuteButtons::musicOff);
    type.Field("SFXOn", &MuteButtons::SFXOn);
    type.Field("SFXOff", &MuteButtons::SFXOff);

    type.Method("OnMuteMusic", &MuteButtons::OnMuteMusic);
    type.Method("OnMuteSFX", &MuteButtons::OnMuteSFX);
}

void MuteButtons::OnWake() {
    defaultMusicVol = Sound::CategoryVolume(GameSoundCategory::Music);
    defaultSFXVol = Sound::CategoryVolume(GameSoundCategory::SFX);
    // The buttons are set directly here, as no event is raised on waking; later changes arrive
    // through the handlers added below.
    ToggleMusicButtons(kMusic.Apply(defaultMusicVol));
    ToggleSFXButtons(kEffects.Apply(defaultSFXVol));

    OnSFXStatusChange.Add(this, &MuteButtons::ToggleSFXButtons);
    OnMusicStatusChange.Add(this, &MuteButtons::ToggleMusicButtons);
}

void MuteButtons::OnMuteMusic() {
    OnMusicStatusChange.Raise(kMusic.Flip(defaultMusicVol));
}

void MuteButtons::OnMuteSFX() {
    OnSFXStatusChange.Raise(kEffects.Flip(defaultSFXVol));
}

void MuteButtons::ToggleMusicButtons(bool muted) {
    musicOn->SetActive(!muted);
    musicOff->SetActive(muted);
}

void MuteButtons::ToggleSFXButtons(bool muted) {
    SFXOn->SetActive(!muted);
    SFXOff->SetActive(muted);
}
