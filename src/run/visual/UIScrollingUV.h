#pragma once

#include "engine/scene/Component.h"

class RawImage;

/// Scrolls a raw image's texture with the physics clock.
class UIScrollingUV : public Component {
public:
    static void Describe(TypeInfo<UIScrollingUV>& type);

private:
    void OnWake() override;
    void OnFixedStep() override;

    /// Its own unless set.
    Ref<RawImage> targetImage;
    bool autoScroll = false;
    /// Tiles a step, and the tiles a second that `autoScroll` works that out from.
    Vec2 scrollValue, scrollRate;

    Vec2 originalSize;
};
