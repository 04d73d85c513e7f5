#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Moves its object against the main camera.
class WaterParalax : public Component {
public:
    static void Describe(TypeInfo<WaterParalax>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    /// How far it moves on each axis for a unit of the camera's travel.
    Vec3 paralaxDirs;

    Ref<Camera> cam;
    Vec3 startPos;
    Vec3 camStartPos;
    Vec3 offsetPos;
};
