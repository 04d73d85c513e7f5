/*
 * Starts one fixed sound from the enable callback, with no registered method.
 */
#include "ui/sound/OnEnableAudio.h"

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"

void OnEnableAudio::OnEnable() {
    Sound::Play(GameSound::Spooky_Tank);
}
