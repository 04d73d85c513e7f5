/*
 * Pauses a particle effect once after a delay and resumes it after a set length. Each optional
 * time is an alarm that is emptied when it goes off.
 */
#include "run/visual/PFXPauseResume.h"

#include "engine/graphics/ParticleEmitter.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

void PFXPauseResume::Describe(TypeInfo<PFXPauseResume>& type) {
    type.Field("pfxToPause", &PFXPauseResume::pfxToPause);
    type.Field("pauseChildren", &PFXPauseResume::pauseChildren);
    type.Field("pauseTime", &PFXPauseResume::pauseTime);
    type.Field("pauseDuration", &PFXPauseResume::pauseDuration);
}

void PFXPauseResume::OnEnable() {
    timeToPause = Clock::FixedNow() + pauseTime;
}

void PFXPauseResume::OnFrame() {
    const float now = Clock::FixedNow();
    if (timeToPause && now > *timeToPause) {
        pfxToPause->Pause(pauseChildren);
        timeToPause.reset();
        // Counted from the actual pause: enabled at 10 with the defaults, it pauses at, say, 11.02
        // and resumes once past 14.02.
        if (pauseDuration > 0) timeToUnpause = now + pauseDuration;
    } else if (timeToUnpause && now > *timeToUnpause) {
        pfxToPause->Play(pauseChildren);
        timeToUnpause.reset();
    }
}
