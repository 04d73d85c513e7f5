#pragma once

#include "engine/scene/Component.h"

/// Keeps its object at an offset from another, in the world. Without a target it stays where it is.
class StickToOtherTransformsPosition : public Component {
public:
    static void Describe(TypeInfo<StickToOtherTransformsPosition>& type);

    /// Takes its place at once.
    void Follow(SceneObject& target, Vec3 newOffset);

private:
    void OnLateFrame() override { Stick(); }

    void Stick();

    Ref<SceneObject> transformToFollow;
    Vec3 offset;
};
