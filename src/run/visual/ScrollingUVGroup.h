#pragma once

#include <string>
#include <vector>

#include "run/visual/TextureScroller.h"

/// Scrolls one texture across several drawables in step.
class ScrollingUVGroup : public TextureScroller {
public:
    static void Describe(TypeInfo<ScrollingUVGroup>& type);

private:
    void OnLoaded() override { CheckTextureName(uvName); }
    void OnWake() override { TakeMaterialOf(targetRenderers); }
    void OnFrame() override;

    std::vector<Ref<Drawable>> targetRenderers;
    std::string uvName{kMainTexture};
    /// Tiles a second.
    Vec2 speed;
};
