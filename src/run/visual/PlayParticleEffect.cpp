/*
 * Plays or stops the particle emitters in `targets`, all of them or those picked by name, through
 * four methods that Describe registers by name.
 */
#include "run/visual/PlayParticleEffect.h"

#include "engine/graphics/ParticleEmitter.h"
#include "engine/reflect/TypeInfo.h"

void PlayParticleEffect::Describe(TypeInfo<PlayParticleEffect>& type) {
    type.Field("targets", &PlayParticleEffect::targets);
    type.Method("PlayEffect", &PlayParticleEffect::PlayEffect);
    type.Method("StopEffect", &PlayParticleEffect::StopEffect);
    type.Method("PlayAll", &PlayParticleEffect::PlayAll);
    type.Method("StopAll", &PlayParticleEffect::StopAll);
}

void PlayParticleEffect::PlayEffect(std::string_view name) {
    for (const Ref<ParticleEmitter> target : targets) {
        // The name compared is that of the object holding the emitter, and the loop goes on after
        // a match: with targets on "Smoke", "Fire" and "Smoke", the name "Smoke" plays two. A name
        // that matches none does nothing.
        if (target && target->Owner().Name() == name) target->Play();
    }
}

void PlayParticleEffect::StopEffect(std::string_view name) {
    for (const Ref<ParticleEmitter> target : targets) {
        if (target && target->Owner().Name() == name) target->Stop();
    }
}

void PlayParticleEffect::PlayAll() {
    for (const Ref<ParticleEmitter> target : targets) {
        if (target) target->Play();
    }
}

void PlayParticleEffect::StopAll() {
    for (const Ref<ParticleEmitter> target : targets) {
        if (target) target->Stop();
    }
}
