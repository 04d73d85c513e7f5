#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Follows the main camera sideways, wholly or in part.
class Paralax : public Component {
public:
    static void Describe(TypeInfo<Paralax>& type);

private:
    void OnWake() override;
    void OnFrame() override;

    /// At -1 it moves with the camera; at 0 it stays in the world.
    float paralaxAmount = -1;

    Ref<Camera> cam;
    Vec3 startPos, camStart;
};
