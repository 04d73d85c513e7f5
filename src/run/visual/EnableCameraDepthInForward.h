#pragma once

#include "engine/graphics/Camera.h"

/// Asks its object's camera for a depth texture.
class EnableCameraDepthInForward : public Component {
private:
    void OnStart() override { Owner().Require<Camera>().SetDepthTexture(true); }
};
