#pragma once

#include "engine/scene/Component.h"

/// Takes the bite events of a fish's animations. Only the player's jaws make a sound.
class AnimationResponder : public Component {
public:
    static void Describe(TypeInfo<AnimationResponder>& type);

    void PlaySnapAudio();
    void PlayEnemySnapAudio() {}
};
