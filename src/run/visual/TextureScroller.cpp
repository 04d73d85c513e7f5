/*
 * Gives the scrolling components their material and their moving offset. A subclass takes a
 * material on wake, which fills `thisMaterial`, and then writes an offset to it each frame.
 */
#include "run/visual/TextureScroller.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/time/Clock.h"

void TextureScroller::CheckTextureName(std::string_view uvName) {
    if (!Material::TextureNamed(uvName)) throw Error("a material has no texture '{}'", uvName);
}

void TextureScroller::TakeMaterialOf(std::span<const Ref<Drawable>> drawables) {
    if (drawables.empty() || !drawables.front()) {
        Log::Error(*this, "Could not find renderer for '{}', disabling ScrollingUVs", Owner().Name());
        SetEnabled(false);
        return;
    }
    thisMaterial = drawables.front()->OwnMaterial();
    for (const Ref<Drawable> other : drawables.subspan(1)) {
        // Sharing the first drawable's material lets one write per frame move the texture on every
        // drawable in the list. Empty entries are skipped.
        if (other) other->ShareMaterialOf(*drawables.front());
    }
}

void TextureScroller::TakeOwnMaterial() {
    const Ref<Drawable> own[] = {Owner().Find<Drawable>()};
    TakeMaterialOf(own);
    if (thisMaterial) offset = thisMaterial->textureOffset;
}

void TextureScroller::ScrollAndWrap(Vec2 speed) {
    offset += speed * Clock::FrameTime();
    // Truncation keeps the sign and the fraction: 1.25 becomes 0.25 and -1.25 becomes -0.25. An
    // axis with no speed keeps its offset whole, so a starting 2.5 stays 2.5.
    if (speed.x != 0) offset.x -= std::trunc(offset.x);
    if (speed.y != 0) offset.y -= std::trunc(offset.y);
}
