#pragma once

#include <vector>

#include "engine/animation/AnimationName.h"
#include "engine/scene/Component.h"

class Animator;

/// Starts an animation at a random moment and pace each time it is enabled, so that copies do not move in step.
class AnimationStart : public Component {
public:
    /// A parameter and the range that its value is drawn from.
    struct AnimFloat {
        static void Describe(TypeInfo<AnimFloat>& type);

        AnimationName name;
        float minValue = 0, maxValue = 0;
    };

    static void Describe(TypeInfo<AnimationStart>& type);

private:
    void OnEnable() override;

    Ref<Animator> targetAnimator;
    AnimationName defaultAnimName;
    /// Shares of the state's length.
    float minNormStart = 0, maxNormStart = 0.5f;
    float minSpeed = 1, maxSpeed = 1;
    /// Parameters that are set to true.
    std::vector<AnimationName> startBools;
    std::vector<AnimFloat> startFloats;
};
