#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

class Painter;

/// Something that the canvas draws into its object's anchored rectangle.
class Widget : public Component {
public:
    static void Describe(TypeInfo<Widget>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// Whether it catches the pointer.
    bool BlocksRays() const { return blocksRays; }
    void SetBlocksRays(bool value) { blocksRays = value; }

    /// A factor on the colour's alpha that only drawing sees.
    float DrawnAlpha() const;
    /// Takes the drawn alpha to `target` over that much engine time; at once for 0.
    void FadeDrawnAlpha(float target, float seconds);

    /// What it covers, given its anchored rectangle.
    virtual Rect Area(const Rect& rect) const { return rect; }

    /// Draws the widget over its area. The painter starts out with its colour.
    virtual void Paint(Painter& painter, const Rect& rect) = 0;

private:
    Color color;
    bool blocksRays = true;

    float fadeFrom = 1;
    float fadeTo = 1;
    double fadeStart = 0;
    float fadeSeconds = 0;
};
