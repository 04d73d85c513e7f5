/*
 * Takes its own drawable's material on wake, then moves the named texture's offset on by `speed`
 * each frame.
 */
#include "run/visual/ScrollingUVs.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeInfo.h"

void ScrollingUVs::Describe(TypeInfo<ScrollingUVs>& type) {
    type.Field("uvName", &ScrollingUVs::uvName);
    type.Field("speed", &ScrollingUVs::speed);
}

void ScrollingUVs::OnWake() {
    // An empty name falls back to the main texture here just as in OnLoaded, so the name checked
    // is the name looked up.
    texture = *Material::TextureNamed(uvName.empty() ? kMainTexture : uvName);
    TakeOwnMaterial();
}

void ScrollingUVs::OnFrame() {
    ScrollAndWrap(speed);
    thisMaterial->SetTextureOffset(texture, offset);
}
