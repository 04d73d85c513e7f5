#pragma once

#include <string>

#include "engine/graphics/Material.h"
#include "run/visual/TextureScroller.h"

/// Scrolls the texture of its object's drawable.
class ScrollingUVs : public TextureScroller {
public:
    static void Describe(TypeInfo<ScrollingUVs>& type);

private:
    void OnLoaded() override { CheckTextureName(uvName.empty() ? kMainTexture : uvName); }
    void OnWake() override;
    void OnFrame() override;

    /// The main texture when empty.
    std::string uvName;
    /// The texture that `uvName` names, found on wake.
    Material::TextureProperty texture = Material::TextureProperty::MainTex;
    /// Tiles a second.
    Vec2 speed;
};
