#pragma once

#include "engine/audio/SoundId.h"
#include "engine/scene/Component.h"

/// Lets a button or an animation event play a sound item.
class PlayUIAudio : public Component {
public:
    static void Describe(TypeInfo<PlayUIAudio>& type);

    void PlayClip(const SoundId& item);
};
