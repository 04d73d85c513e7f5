#pragma once

#include "engine/scene/Component.h"

/// Lets a button or an animation event play a sound item through "PlayClip".
class PlayUIAudio : public Component {
public:
    static void Describe(TypeInfo<PlayUIAudio>& type);
};
