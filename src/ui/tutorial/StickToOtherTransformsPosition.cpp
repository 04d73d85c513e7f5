/*
 * Places its object anew each late frame, and once straight away when a target is given.
 */
#include "ui/tutorial/StickToOtherTransformsPosition.h"

#include "engine/reflect/TypeInfo.h"

void StickToOtherTransformsPosition::Describe(TypeInfo<StickToOtherTransformsPosition>& type) {
    type.Field("transformToFollow", &StickToOtherTransformsPosition::transformToFollow);
    type.Field("offset", &StickToOtherTransformsPosition::offset);
}

void StickToOtherTransformsPosition::Follow(SceneObject& target, Vec3 newOffset) {
    transformToFollow = target;
    offset = newOffset;
    Stick();
}

void StickToOtherTransformsPosition::Stick() {
    // A target at (2, 3, 0) with an offset of (0, 1, 0) puts the object at (2, 4, 0).
    if (transformToFollow) Owner().SetPosition(transformToFollow->Position() + offset);
}
