/*
 * Moves a raw image's UV rectangle on each fixed step, keeping the size it had on wake.
 */
#include "run/visual/UIScrollingUV.h"

#include "engine/math/Rect.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"
#include "engine/ui/RawImage.h"

void UIScrollingUV::Describe(TypeInfo<UIScrollingUV>& type) {
    type.Field("targetImage", &UIScrollingUV::targetImage);
    type.Field("autoScroll", &UIScrollingUV::autoScroll);
    type.Field("scrollValue", &UIScrollingUV::scrollValue);
    type.Field("scrollRate", &UIScrollingUV::scrollRate);
}

void UIScrollingUV::OnWake() {
    if (!targetImage) targetImage = Owner().Require<RawImage>();
    originalSize = targetImage->UvRect().Size();
}

void UIScrollingUV::OnFixedStep() {
    if (autoScroll) scrollValue = scrollRate * Clock::kFixedStep;
    // The rectangle itself holds the running position, and `scrollValue` is what one step adds to
    // it, with `autoScroll` on or off.
    const Vec2 corner = targetImage->UvRect().Min() + scrollValue;
    // Only the fraction of the corner is kept, so 0.75 plus a step of 0.5 gives 0.25 and not 1.25.
    const Rect newUVRect(corner - Vec2(std::trunc(corner.x), std::trunc(corner.y)), originalSize);
    targetImage->SetUvRect(newUVRect);
}
