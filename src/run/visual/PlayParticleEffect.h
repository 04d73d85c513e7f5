#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ParticleEmitter;

/// Lets animations and buttons switch particle effects.
class PlayParticleEffect : public Component {
public:
    static void Describe(TypeInfo<PlayParticleEffect>& type);

    /// These two act on every target whose object has that name.
    void PlayEffect(std::string_view name);
    void StopEffect(std::string_view name);

    void PlayAll();
    void StopAll();

private:
    std::vector<Ref<ParticleEmitter>> targets;
};
