#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Animator;

/// Starts an animation at a random moment and pace each time it is enabled, so that copies do not move in step.
class AnimationStart : public Component {
public:
    /// A parameter and the range that its value is drawn from.
    struct AnimFloat {
        static void Describe(TypeInfo<AnimFloat>& type);

        std::string name;
        float minValue = 0, maxValue = 0;
    };

    static void Describe(TypeInfo<AnimationStart>& type);

private:
    void OnEnable() override;

    Ref<Animator> targetAnimator;
    std::string defaultAnimName;
    /// Shares of the state's length.
    float minNormStart = 0, maxNormStart = 0.5f;
    float minSpeed = 1, maxSpeed = 1;
    /// Parameters that are set to true.
    std::vector<std::string> startBools;
    std::vector<AnimFloat> startFloats;
};
