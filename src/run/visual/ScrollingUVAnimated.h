#pragma once

#include <vector>

#include "run/visual/TextureScroller.h"

/// Lets an animation slide one texture across several drawables.
class ScrollingUVAnimated : public TextureScroller {
public:
    static void Describe(TypeInfo<ScrollingUVAnimated>& type);

private:
    void OnWake() override { TakeMaterialOf(targetRenderers); }
    void OnFrame() override;

    std::vector<Ref<Drawable>> targetRenderers;
    Vec2 uvOffset;
};
