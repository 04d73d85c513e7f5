#pragma once

#include "engine/scene/Component.h"

/// Marks a picture of a phone's notch that is only there to lay screens out against. It removes its object.
class iPhoneXVignette : public Component {
private:
    void OnWake() override { Owner().Destroy(); }
};
