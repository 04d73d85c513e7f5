#pragma once

#include "engine/audio/SoundId.h"
#include "engine/scene/Component.h"

/// The sound that goes with a pooled effect.
class PFXSound : public Component {
public:
    static void Describe(TypeInfo<PFXSound>& type);

    void Play() const;

private:
    SoundId item;
};
