/*
 * Starts fixed sounds by their item names and registers lambdas as the callable methods, so the
 * relay classes declare none themselves. The enemy's snap gets an empty one.
 */
#include "ui/sound/SoundRelays.h"

#include "engine/audio/Sound.h"
#include "engine/reflect/TypeInfo.h"

void OnEnableAudio::OnEnable() {
    Sound::Play("Spooky_Tank");
}

void PlayUIAudio::Describe(TypeInfo<PlayUIAudio>& type) {
    type.Method("PlayClip", [](PlayUIAudio&, const SoundId& item) { Sound::Play(item); });
}

void AnimationResponder::Describe(TypeInfo<AnimationResponder>& type) {
    type.Method("PlaySnapAudio", [](AnimationResponder&) { Sound::Play("Jaw_Generic"); });
    type.Method("PlayEnemySnapAudio", [](AnimationResponder&) {});
}
