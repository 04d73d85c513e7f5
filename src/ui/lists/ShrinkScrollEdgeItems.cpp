/*
 * Measures on each late frame how far every collected item lies along the frame and passes it a
 * matching scale. The same pass notes whether an item is nearly hidden at either end, and the
 * arrows follow those notes. The item list and the frame's length are read in Initialize, on
 * enabling or on request, so a change to either needs another call.
 */
#include "ui/lists/ShrinkScrollEdgeItems.h"

#include <algorithm>

#include "core/names/GameAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/AnchoredRect.h"
#include "ui/lists/ScollShrinkItem.h"
#include "ui/widgets/CameraExtension.h"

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
    leftLimit = 0;
    rightLimit = Dot(frameRect->LocalRect().Size(), Along());
    // Inactive items are included because an item may have been switched off by its own SetScale.
    scrollItems = containerRect->Owner().FindAllBelow<ScollShrinkItem>(Search::IncludeInactive);
    // An item that has not woken yet has not taken its object.
    for (const Ref<ScollShrinkItem>& item : scrollItems) item->itemTransform = item->Owner();
}

void ShrinkScrollEdgeItems::OnWake() {
    uiCamera = CameraExtension::GetUICamera();
}

void ShrinkScrollEdgeItems::OnEnable() {
    Initialize();
}

Vec2 ShrinkScrollEdgeItems::Along() const {
    return direction == Directions::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
}

// Full size one proximity from an edge, shrinking to nothing at half of it.
float ShrinkScrollEdgeItems::ScaleAt(float position, bool& nearFirst, bool& nearFar) const {
    // An item away from both edges keeps this distance, which the formula below turns into a scale
    // of 1.
    float fromEdge = edgeShrinkProximity;
    bool* side = nullptr;
    // The first edge is tested first, so in a frame shorter than two proximities an item near both
    // is measured from the first.
    if (position < leftLimit + edgeShrinkProximity) {
        fromEdge = position - leftLimit;
        side = &nearFirst;
    } else if (position > rightLimit - edgeShrinkProximity) {
        fromEdge = rightLimit - position;
        side = &nearFar;
    }
    // With a proximity of 100, a distance of 100 gives 1, 75 gives 0.5 and 50 gives 0. The cap
    // holds the scale at 0 closer in and past the edge, where the distance is negative.
    const float scale = 1 - std::min(std::abs(2 * fromEdge / edgeShrinkProximity - 2), 1.0f);
    // The flag is set and never cleared here, so one hidden item is enough for its side. With a
    // proximity of 100 that begins about 55 from the edge.
    if (side && scale <= kHiddenScale) *side = true;
    return scale;
}

void ShrinkScrollEdgeItems::OnLateFrame() {
    const Rect frame = frameRect->LocalRect();
    const Matrix toFrame = frameRect->Owner().WorldMatrix().Inverse();

    // Both start false again on each frame, so an arrow goes off once nothing is hidden on its
    // side.
    bool showLeftArrow = false;
    bool showRightArrow = false;
    for (const Ref<ScollShrinkItem>& item : scrollItems) {
        if (!item) continue;
        // Taking off the frame's minimum makes positions run from 0 wherever the pivot is. In a
        // frame 400 wide with a central pivot, an item at 30 lies at 230.
        const float position = Dot(toFrame.Point(item->itemTransform->Position()).XY() - frame.Min(), Along());
        item->SetScale(ScaleAt(position, showLeftArrow, showRightArrow));
    }
    // In a vertical list this arrow answers for the end with the smaller y.
    if (leftArrowAnim) leftArrowAnim->SetBool(CarouselArrowAnimation::Parameter::On, showLeftArrow);
    if (rightArrowAnim) rightArrowAnim->SetBool(CarouselArrowAnimation::Parameter::On, showRightArrow);
}
