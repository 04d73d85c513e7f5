/*
 * Reparents the object once, on waking, either in place or onto the new parent's origin.
 */
#include "run/visual/ChildToTransform.h"

#include "engine/reflect/TypeInfo.h"

void ChildToTransform::Describe(TypeInfo<ChildToTransform>& type) {
    type.Field("maintainOffset", &ChildToTransform::maintainOffset);
    type.Field("targetParent", &ChildToTransform::targetParent);
}

void ChildToTransform::OnWake() {
    Owner().SetParent(targetParent.Get(), maintainOffset ? Keep::World : Keep::Local);
    // Keep::Local carries the old local position over, so one of (3, 0, 0) would leave the object
    // 3 units off its parent.
    if (!maintainOffset) Owner().SetLocalPosition({});
}
