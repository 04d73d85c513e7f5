#pragma once

#include "engine/scene/Component.h"

class Material;

/// The sky and the fog that all cameras share. The scene holds one.
class RenderSettings : public Component {
public:
    static void Describe(TypeInfo<RenderSettings>& type);

    /// The scene's settings once they have woken; until then, defaults.
    static RenderSettings& Current();

    /// Drawn by cameras whose backdrop is the sky.
    Ref<Material> sky;
    /// A fogged material melts into what is behind it between these distances from the camera.
    float fogStart = 1000, fogEnd = 2000;

private:
    void OnWake() override;
};
