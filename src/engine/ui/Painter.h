#pragma once

#include <span>

#include "engine/graphics/DrawList.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

class SceneObject;
struct View;

/// Adds one widget's shapes to the draw list. It takes them in the space of the widget's object.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// `tint` multiplies every colour.
    Painter(DrawList& list, const View& view, const SceneObject& object, Color tint);

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const { return scaleFactor; }

    /// Whether any of a rectangle could be on the screen and inside the clip.
    bool Shows(const Rect& rect) const;

    void SetColor(Color value) { color = VertexColor::From(value * tint); }

    /// Without a texture, a shape is plain colour.
    void Quad(const Texture* texture, const Rect& rect, const Rect& uv);
    /// A convex shape of up to eight corners.
    void Polygon(const Texture* texture, std::span<const Corner> corners);

private:
    Vec2 ToScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }

    DrawList& list;
    float scaleFactor;
    Vec2 origin;
    Vec2 right;
    Vec2 up;
    Color tint;
    VertexColor color;
};
