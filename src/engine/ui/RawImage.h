#pragma once

#include "engine/ui/Widget.h"

class Sprite;

/// A window onto a repeating texture.
class RawImage : public Widget {
public:
    static void Describe(TypeInfo<RawImage>& type);

    /// The part of the texture on show, where one whole tile is 1 by 1.
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { uvRect = value; }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    Ref<const Sprite> texture;
    Rect uvRect{0, 0, 1, 1};
};
