#pragma once

#include "run/visual/TextureScroller.h"

/// Scrolls the texture of its object's drawable, or washes it to and fro.
class ScrollingUVsWater : public TextureScroller {
public:
    static void Describe(TypeInfo<ScrollingUVsWater>& type);

private:
    void OnWake() override { TakeOwnMaterial(); }
    void OnFrame() override;

    /// Tiles a second, or radians a second on an axis that swings.
    Vec2 speed;
    /// The axes that swing, and how many tiles each way.
    bool sinX = false, sinY = false;
    float sinClampPercentage = 0;
};
