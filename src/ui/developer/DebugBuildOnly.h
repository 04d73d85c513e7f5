#pragma once

#include "engine/scene/Component.h"

/// Keeps the developers' controls on its object out of the game that players get: outside a debug build the object
/// switches itself off as it wakes.
class DebugBuildOnly : public Component {
private:
    void OnWake() override;
};
