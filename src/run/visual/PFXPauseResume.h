#pragma once

#include <optional>

#include "engine/scene/Component.h"

class ParticleEmitter;

/// Freezes a particle effect a while after it is enabled, and later lets it go on.
class PFXPauseResume : public Component {
public:
    static void Describe(TypeInfo<PFXPauseResume>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<ParticleEmitter> pfxToPause;
    bool pauseChildren = true;
    /// Seconds until the pause, and its length. A length of 0 is for good.
    float pauseTime = 1, pauseDuration = 3;

    /// On the physics clock.
    std::optional<float> timeToPause, timeToUnpause;
};
