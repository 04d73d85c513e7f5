/*
 * Restarts a named state on one animator or on all of them, through methods registered by name so
 * that events can call them.
 */
#include "run/visual/PlayAnimation.h"

#include "engine/reflect/TypeInfo.h"

void PlayAnimation::Describe(TypeInfo<PlayAnimation>& type) {
    type.Field("inString", &PlayAnimation::inString);
    type.Field("outString", &PlayAnimation::outString);
    type.Field("animators", &PlayAnimation::animators);
    type.Method("PlayAnimIn", &PlayAnimation::PlayAnimIn);
    type.Method("PlayAnimOut", &PlayAnimation::PlayAnimOut);
    type.Method("PlayAllAnimIn", &PlayAnimation::PlayAllAnimIn);
    type.Method("PlayAllAnimOut", &PlayAnimation::PlayAllAnimOut);
}

void PlayAnimation::PlayOn(Animator& animator, const AnimationName& state) {
    // Tests the whole chain of parents, not just the object's own switch.
    if (animator.Owner().IsActiveInScene()) animator.Restart(state);
}

void PlayAnimation::PlayOnAll(const AnimationName& state) {
    for (const Ref<Animator> animator : animators) {
        // Empty slots are passed over, so the remaining animators keep their ids.
        if (animator) PlayOn(*animator, state);
    }
}
