/*
 * Forwards a method name from an animation event to reciever. A name that nothing there answers to
 * raises an error instead of passing unnoticed.
 */
#include "run/visual/AnimationEventRelay.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeInfo.h"

void AnimationEventRelay::Describe(TypeInfo<AnimationEventRelay>& type) {
    type.Field("reciever", &AnimationEventRelay::reciever);
    type.Method("AnimationEvent", &AnimationEventRelay::AnimationEvent);
}

void AnimationEventRelay::AnimationEvent(std::string_view function) {
    if (!reciever->CallByName(function)) throw Error("nothing on {} has a method '{}'", reciever->Path(), function);
}
