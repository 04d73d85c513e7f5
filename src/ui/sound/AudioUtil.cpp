/*
 * Keeps two mute switches as static flags, stored preferences and category volumes, and changes
 * all three together in MuteSFX and MuteMusic. Waking runs the stored values through the same two
 * methods, so flags and volumes match the store before a toggle reads them.
 */
#include "ui/sound/AudioUtil.h"

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeInfo.h"

namespace {

constexpr std::string_view kEffectsKey = "mute_sfx";
constexpr std::string_view kMusicKey = "mute_music";
constexpr float kVoiceVolume = 0.65f;

}  // namespace

void AudioUtil::Describe(TypeInfo<AudioUtil>& type) {
    type.Method("ToggleSFX", &AudioUtil::ToggleSFX);
    type.Method("ToggleMusic", &AudioUtil::ToggleMusic);
    type.Method("MuteSFX", &AudioUtil::MuteSFX);
    type.Method("MuteMusic", &AudioUtil::MuteMusic);
}

void AudioUtil::OnWake() {
    // Only a stored 1 counts as muted; the call writes the value straight back as 1 or 0.
    MuteSFX(Preferences::GetInt(kEffectsKey) == 1);
    MuteMusic(Preferences::GetInt(kMusicKey) == 1);
    Sound::Play(GameSound::UI_TitleStart);
}

void AudioUtil::MuteSFX(bool mute) {
    for (const GameSoundCategory category :
         {GameSoundCategory::SFX, GameSoundCategory::UI, GameSoundCategory::Ambience}) {
        Sound::SetCategoryVolume(category, mute ? 0 : 1);
    }
    // Voices return to their own lower level of 0.65, so they stay out of the loop above.
    Sound::SetCategoryVolume(GameSoundCategory::VO, mute ? 0 : kVoiceVolume);
    isSFXMuted = mute;
    Preferences::SetInt(kEffectsKey, mute);
}

void AudioUtil::MuteMusic(bool mute) {
    Sound::SetCategoryVolume(GameSoundCategory::Music, mute ? 0 : 1);
    isMusicMuted = mute;
    Preferences::SetInt(kMusicKey, mute);
}
