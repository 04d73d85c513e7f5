/*
 * Finds the texture and the shared material on wake, then advances one offset each frame and
 * writes it once for the whole group.
 */
#include "run/visual/ScrollingUVGroup.h"

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/TypeInfo.h"

void ScrollingUVGroup::Describe(TypeInfo<ScrollingUVGroup>& type) {
    type.Field("targetRenderers", &ScrollingUVGroup::targetRenderers);
    type.Field("uvName", &ScrollingUVGroup::uvName);
    type.Field("speed", &ScrollingUVGroup::speed);
}

void ScrollingUVGroup::OnWake() {
    // The dereference relies on OnLoaded having put the same name through CheckTextureName.
    texture = *Material::TextureNamed(uvName);
    TakeMaterialOf(targetRenderers);
}

void ScrollingUVGroup::OnFrame() {
    ScrollAndWrap(speed);
    thisMaterial->SetTextureOffset(texture, offset);
}
