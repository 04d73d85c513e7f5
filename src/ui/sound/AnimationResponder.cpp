/*
 * Plays the jaw sound on the player's snap event; the enemy's event is registered too, with a
 * method that does nothing.
 */
#include "ui/sound/AnimationResponder.h"

#include "core/names/GameSounds.h"
#include "engine/audio/Sound.h"
#include "engine/reflect/TypeInfo.h"

void AnimationResponder::Describe(TypeInfo<AnimationResponder>& type) {
    type.Method("PlaySnapAudio", &AnimationResponder::PlaySnapAudio);
    type.Method("PlayEnemySnapAudio", &AnimationResponder::PlayEnemySnapAudio);
}

void AnimationResponder::PlaySnapAudio() {
    Sound::Play(GameSound::Jaw_Generic);
}
