/*
 * Plays the sound set in `item` when asked to.
 */
#include "run/effects/PFXSound.h"

#include "engine/audio/Sound.h"
#include "engine/reflect/TypeInfo.h"

void PFXSound::Describe(TypeInfo<PFXSound>& type) {
    type.Field("item", &PFXSound::item);
}

void PFXSound::Play() const {
    Sound::Play(item);
}
