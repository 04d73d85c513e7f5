#include "ui/lists/ShrinkScrollEdgeItems.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/AnchoredRect.h"
#include "ui/lists/ScollShrinkItem.h"

namespace {

/// An item no larger than this counts as hidden.
constexpr float kHiddenScale = 0.1f;

}  // namespace

void ShrinkScrollEdgeItems::Describe(TypeInfo<ShrinkScrollEdgeItems>& type) {
    type.Field("direction", &ShrinkScrollEdgeItems::direction);
    type.Field("frameRect", &ShrinkScrollEdgeItems::frameRect);
    type.Field("containerRect", &ShrinkScrollEdgeItems::containerRect);
    type.Field("leftArrowAnim", &ShrinkScrollEdgeItems::leftArrowAnim);
    type.Field("rightArrowAnim", &ShrinkScrollEdgeItems::rightArrowAnim);
    type.Field("edgeShrinkProximity", &ShrinkScrollEdgeItems::edgeShrinkProximity);
}

void ShrinkScrollEdgeItems::Initialize() {
    scrollItems = containerRect->Owner().FindAllBelow<ScollShrinkItem>(Search::IncludeInactive);
}

void ShrinkScrollEdgeItems::OnEnable() {
    Initialize();
}

void ShrinkScrollEdgeItems::OnLateFrame() {
    const Vec2 along = direction == Directions::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    const Rect frame = frameRect->LocalRect();
    const Matrix toFrame = frameRect->Owner().WorldMatrix().Inverse();
    const float length = Dot(frame.Size(), along);

    bool showLeftArrow = false;
    bool showRightArrow = false;
    for (const Ref<ScollShrinkItem>& item : scrollItems) {
        if (!item) continue;
        const float position = Dot(toFrame.Point(item->Owner().Position()).XY() - frame.Min(), along);
        const float fromEdge = std::min(position, length - position);
        const float scale = Clamp01(2 * fromEdge / edgeShrinkProximity - 1);
        if (scale <= kHiddenScale) (position < length / 2 ? showLeftArrow : showRightArrow) = true;
        item->SetScale(scale);
    }
    if (leftArrowAnim) leftArrowAnim->SetBool("On", showLeftArrow);
    if (rightArrowAnim) rightArrowAnim->SetBool("On", showRightArrow);
}
