#pragma once

#include <string>

#include "run/visual/TextureScroller.h"

/// Scrolls the texture of its object's drawable.
class ScrollingUVs : public TextureScroller {
public:
    static void Describe(TypeInfo<ScrollingUVs>& type);

private:
    void OnLoaded() override { CheckTextureName(uvName.empty() ? kMainTexture : uvName); }
    void OnWake() override { TakeOwnMaterial(); }
    void OnFrame() override;

    /// The main texture when empty.
    std::string uvName;
    /// Tiles a second.
    Vec2 speed;
};
