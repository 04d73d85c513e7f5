#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Material.h"
#include "run/visual/TextureScroller.h"

/// Scrolls one texture across several drawables in step.
class ScrollingUVGroup : public TextureScroller {
public:
    static void Describe(TypeInfo<ScrollingUVGroup>& type);

private:
    void OnLoaded() override { CheckTextureName(uvName); }
    void OnWake() override;
    void OnFrame() override;

    std::vector<Ref<Drawable>> targetRenderers;
    std::string uvName{kMainTexture};
    /// The texture that `uvName` names, found on wake.
    Material::TextureProperty texture = Material::TextureProperty::MainTex;
    /// Tiles a second.
    Vec2 speed;
};
