#pragma once

#include "engine/scene/Component.h"

/// Holds an object between its parent and another, in place and in turn.
class QV_ParentConstraint : public Component {
public:
    static void Describe(TypeInfo<QV_ParentConstraint>& type);

    void UpdateConstraint();

private:
    void OnFrame() override { UpdateConstraint(); }

    bool isEnabled = true;
    /// 0 is at `parent` and 1 at `targetParent`.
    float weight = 0;
    Ref<SceneObject> targetParent;
    /// The object's own parent unless set.
    Ref<SceneObject> parent;
    /// What is moved; the object itself unless set.
    Ref<SceneObject> t;

    /// The blended place and angles given to `t`.
    Vec3 targetPos, targetRot;
};
