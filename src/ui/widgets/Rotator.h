#pragma once

#include "engine/scene/Component.h"

/// Turns its object at a steady rate.
class Rotator : public Component {
public:
    enum class Space { World, Self };

    static void Describe(TypeInfo<Rotator>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void Turn(float degrees);

    /// Degrees a second, shared out between the axes by `vector`.
    float speed = 0;
    Vec3 vector;
    bool randomOffset = false;
    Space space = Space::Self;

    Ref<SceneObject> myTrans;
};
