#pragma once

#include "engine/scene/Component.h"

class Material;
class SpriteDrawable;

/// Scrolls a sprite's texture with the physics clock.
class SpriteScrollingUV : public Component {
public:
    static void Describe(TypeInfo<SpriteScrollingUV>& type);

private:
    void OnWake() override;
    void OnFixedStep() override;

    Ref<SpriteDrawable> target;
    bool autoScroll = false;
    /// Tiles, and tiles a second.
    Vec2 scrollValue, scrollRate;

    Ref<Material> material;
};
