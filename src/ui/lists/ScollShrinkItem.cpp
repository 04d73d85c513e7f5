/*
 * Applies a scale worked out elsewhere to an item's transform, its animator or both, and can
 * switch the item off below a threshold.
 */
#include "ui/lists/ScollShrinkItem.h"

#include "core/names/GameAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeInfo.h"

namespace {

// A scale of 0 lies above this, so such an item still counts as on the screen.
constexpr float kOffScreenScale = -0.5f;

}  // namespace

void ScollShrinkItem::Describe(TypeInfo<ScollShrinkItem>& type) {
    type.Field("scaleShrink", &ScollShrinkItem::scaleShrink);
    type.Field("animateShrink", &ScollShrinkItem::animateShrink);
    type.Field("disableOffScreen", &ScollShrinkItem::disableOffScreen);
    type.Field("anim", &ScollShrinkItem::anim);
    type.Field("scaleTarget", &ScollShrinkItem::scaleTarget);
    type.Field("defaultScale", &ScollShrinkItem::defaultScale);
}

void ScollShrinkItem::SetScale(float scale) {
    SceneObject& target = scaleTarget ? *scaleTarget : Owner();
    const bool onScreen = scale > kOffScreenScale;
    // Switched before the activity check below, so an item coming back is scaled in the same call.
    if (disableOffScreen) target.SetActive(onScreen);
    if (!onScreen || !target.IsActive()) return;
    if (animateShrink) anim->SetFloat(ShrinkingItemAnimation::Parameter::Scale, scale);
    // Skips the write when the scale has not changed, as for items resting at full size.
    if (scaleShrink && target.LocalScale() != defaultScale * scale) target.SetLocalScale(defaultScale * scale);
}
