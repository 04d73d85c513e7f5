#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Widget.h"

/// A sprite stretched over a rectangle, sliced when the sprite has a border. Without a sprite it is a plain colour.
class Image : public Widget {
public:
    /// Where a partly filled image fills from.
    enum class Fill { None, Left, Right, Bottom, Top, Radial };

    static void Describe(TypeInfo<Image>& type);

    const Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(const Sprite* value) { sprite = value; }

    /// Shown in place of the sprite while it is set.
    const Sprite* OverrideSprite() const { return overrideSprite.Get(); }
    void SetOverrideSprite(const Sprite* value) { overrideSprite = value; }

    /// The part that is drawn, clamped to 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    Rect Area(const Rect& rect) const override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    const Sprite* Shown() const;
    Rect FilledPart(const Rect& rect) const;
    void PaintSliced(Painter& painter, const Sprite& shown, const Rect& rect) const;
    void PaintRadial(Painter& painter, const Sprite* shown, const Rect& rect) const;

    Ref<const Sprite> sprite;
    Ref<const Sprite> overrideSprite;
    bool keepAspect = false;
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// Where a radial fill begins and how far a full one reaches, in degrees clockwise from the top.
    float startAngle = 0;
    float sweep = 360;
};
