/*
 * Places `t` each frame at a weighted blend of the positions and angles of `parent` and
 * `targetParent`.
 */
#include "run/visual/QV_ParentConstraint.h"

#include "engine/reflect/TypeInfo.h"

void QV_ParentConstraint::Describe(TypeInfo<QV_ParentConstraint>& type) {
    type.Field("isEnabled", &QV_ParentConstraint::isEnabled);
    type.Field("weight", &QV_ParentConstraint::weight);
    type.Field("targetParent", &QV_ParentConstraint::targetParent);
    type.Field("parent", &QV_ParentConstraint::parent);
    type.Field("t", &QV_ParentConstraint::t);
    type.Method("UpdateConstraint", &QV_ParentConstraint::UpdateConstraint);
}

void QV_ParentConstraint::UpdateConstraint() {
    if (!isEnabled) return;
    if (!t) t = Owner();
    // The defaults are filled only while empty, so a later change of the object's parent is not
    // followed.
    if (!parent) parent = Owner().Parent();
    if (!targetParent || !parent) return;
    // At a weight of 0.25, with `parent` at x = 0 and `targetParent` at x = 8, `t` goes to x = 2.
    targetPos = Lerp(parent->Position(), targetParent->Position(), weight);
    targetRot = Lerp(parent->Angles(), targetParent->Angles(), weight);
    t->SetPosition(targetPos);
    t->SetAngles(targetRot);
}
