#pragma once

#include <vector>

#include "engine/animation/AnimationName.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

/// Lets buttons and animations play the "in" or "out" state of other animators. Inactive ones are left alone.
class PlayAnimation : public Component {
public:
    static void Describe(TypeInfo<PlayAnimation>& type);

    void PlayAnimIn(int id) { PlayOn(*animators.at(id), inString); }
    void PlayAnimOut(int id) { PlayOn(*animators.at(id), outString); }
    void PlayAllAnimIn() { PlayOnAll(inString); }
    void PlayAllAnimOut() { PlayOnAll(outString); }

private:
    static void PlayOn(Animator& animator, const AnimationName& state);
    void PlayOnAll(const AnimationName& state);

    AnimationName inString, outString;
    std::vector<Ref<Animator>> animators;
};
