#pragma once

#include "engine/scene/Component.h"

/// Plays the haunted tank's sound each time its object is enabled.
class OnEnableAudio : public Component {
private:
    void OnEnable() override;
};
