/*
 * Writes `uvOffset` each frame into the one material that the target drawables share, so a change
 * to that field moves the texture on all of them.
 */
#include "run/visual/ScrollingUVAnimated.h"

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/TypeInfo.h"

void ScrollingUVAnimated::Describe(TypeInfo<ScrollingUVAnimated>& type) {
    type.Field("targetRenderers", &ScrollingUVAnimated::targetRenderers);
    type.Field("uvOffset", &ScrollingUVAnimated::uvOffset);
}

void ScrollingUVAnimated::OnFrame() {
    thisMaterial->textureOffset = uvOffset;
}
