#pragma once

#include "engine/scene/Component.h"

/// Passes an animation's events on to another object.
class AnimationEventRelay : public Component {
public:
    static void Describe(TypeInfo<AnimationEventRelay>& type);

    /// Calls that method on every component of the receiver; it is an error when none has it.
    void AnimationEvent(std::string_view function);

private:
    Ref<SceneObject> reciever;
};
