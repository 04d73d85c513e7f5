#include "ui/sound/OnEnableAudio.h"

#include "engine/audio/Sound.h"

void OnEnableAudio::OnEnable() {
    Sound::Play("Spooky_Tank");
}
