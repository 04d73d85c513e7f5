/*
 * Randomises an animator each time the object is enabled. OnEnable draws a start point, a speed
 * and the listed float parameters afresh, so a reused object does not repeat its last draw.
 */
#include "run/visual/AnimationStart.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeInfo.h"

void AnimationStart::AnimFloat::Describe(TypeInfo<AnimFloat>& type) {
    type.Field("name", &AnimFloat::name);
    type.Field("minValue", &AnimFloat::minValue);
    type.Field("maxValue", &AnimFloat::maxValue);
}

void AnimationStart::Describe(TypeInfo<AnimationStart>& type) {
    type.Field("targetAnimator", &AnimationStart::targetAnimator);
    type.Field("defaultAnimName", &AnimationStart::defaultAnimName);
    type.Field("minNormStart", &AnimationStart::minNormStart);
    type.Field("maxNormStart", &AnimationStart::maxNormStart);
    type.Field("minSpeed", &AnimationStart::minSpeed);
    type.Field("maxSpeed", &AnimationStart::maxSpeed);
    type.Field("startBools", &AnimationStart::startBools);
    type.Field("startFloats", &AnimationStart::startFloats);
}

void AnimationStart::OnEnable() {
    // The start is a share of the state's length: the default range of 0 to 0.5 begins somewhere
    // in its first half.
    targetAnimator->Restart(defaultAnimName, Random::Range(minNormStart, maxNormStart));
    // With the default bounds of 1 and 1 there is no variation in pace.
    targetAnimator->SetSpeed(Random::Range(minSpeed, maxSpeed));
    // Listed flags are only ever raised here; none is set back to false.
    for (const AnimationName& name : startBools) targetAnimator->SetBool(name, true);
    for (const AnimFloat& entry : startFloats)
        targetAnimator->SetFloat(entry.name, Random::Range(entry.minValue, entry.maxValue));
}
