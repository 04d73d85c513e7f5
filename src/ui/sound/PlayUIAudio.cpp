/*
 * Registers PlayClip by name; the sound comes from the caller's argument, unchanged.
 */
#include "ui/sound/PlayUIAudio.h"

#include "engine/audio/Sound.h"
#include "engine/reflect/TypeInfo.h"

void PlayUIAudio::Describe(TypeInfo<PlayUIAudio>& type) {
    type.Method("PlayClip", &PlayUIAudio::PlayClip);
}

void PlayUIAudio::PlayClip(const SoundId& item) {
    Sound::Play(item);
}
