/*
 * Takes the target sprite's own material on wake and sets its texture offset to `scrollValue` on
 * each fixed step.
 */
#include "run/visual/SpriteScrollingUV.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteDrawable.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Clock.h"

void SpriteScrollingUV::Describe(TypeInfo<SpriteScrollingUV>& type) {
    type.Field("target", &SpriteScrollingUV::target);
    type.Field("autoScroll", &SpriteScrollingUV::autoScroll);
    type.Field("scrollValue", &SpriteScrollingUV::scrollValue);
    type.Field("scrollRate", &SpriteScrollingUV::scrollRate);
}

void SpriteScrollingUV::OnWake() {
    material = target->OwnMaterial();
}

void SpriteScrollingUV::OnFixedStep() {
    // `scrollValue` is the whole offset, not a step. With `autoScroll` off it is still written
    // below, so a value set from elsewhere shows as it stands.
    if (autoScroll) scrollValue += scrollRate * Clock::kFixedStep;
    material->textureOffset = scrollValue;
}
