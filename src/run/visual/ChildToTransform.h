#pragma once

#include "engine/scene/Component.h"

/// Moves its object under another as it wakes.
class ChildToTransform : public Component {
public:
    static void Describe(TypeInfo<ChildToTransform>& type);

private:
    void OnWake() override;

    /// Keeps the object where it is in the world instead of putting it on its new parent.
    bool maintainOffset = false;
    Ref<SceneObject> targetParent;
};
