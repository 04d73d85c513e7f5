#pragma once

#include "engine/scene/Component.h"

/// Writes the game's version and build date on its object's label.
class VersionNumber : public Component {
private:
    void OnWake() override;
};
