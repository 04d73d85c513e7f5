#pragma once

#include "engine/scene/Component.h"

/// Plays the haunted tank's sound each time its object is enabled.
class OnEnableAudio : public Component {
private:
    void OnEnable() override;
};

/// Lets a button or an animation event play a sound item through "PlayClip".
class PlayUIAudio : public Component {
public:
    static void Describe(TypeInfo<PlayUIAudio>& type);
};

/// Takes the bite events of a fish's animations. Only the player's jaws make a sound.
class AnimationResponder : public Component {
public:
    static void Describe(TypeInfo<AnimationResponder>& type);
};
