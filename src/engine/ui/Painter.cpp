/*
 * Turns shapes given in an object's own space into screen vertices on the shared draw list. The
 * constructor reduces the object's world matrix to an origin and two axes in pixels, and `Shows`,
 * `Quad` and `Polygon` place their points with these. Vertices take the colour of the latest
 * `SetColor`, so it must be set before the shape it is for.
 */
#include "engine/ui/Painter.h"

#include "engine/graphics/View.h"
#include "engine/scene/Component.h"

Painter::Painter(DrawList& list, const View& view, const SceneObject& object, Color tint)
    : list(list), scaleFactor(view.pixelsPerUnit), tint(tint) {
    const Matrix& world = object.WorldMatrix();
    origin = view.ToScreen(world.origin);
    right = world.right.XY() * scaleFactor;
    up = world.up.XY() * scaleFactor;
}

bool Painter::Shows(const Rect& rect) const {
    // The upright box around the turned rectangle: a 4 by 2 one turned a quarter, with axes (0, 1)
    // and (-1, 0), measures 2 by 4.
    const Vec2 size(std::abs(right.x * rect.width) + std::abs(up.x * rect.height),
                    std::abs(right.y * rect.width) + std::abs(up.y * rect.height));
    return list.Clip().value_or(Rect({}, list.ScreenSize())).Overlaps(Rect::Around(ToScreen(rect.Centre()), size));
}

void Painter::Quad(const Texture* texture, const Rect& rect, const Rect& uv) {
    const auto corners = list.AddQuad(texture);
    corners[0] = {ToScreen(rect.Min()), uv.Min(), color};
    corners[1] = {ToScreen({rect.Max().x, rect.y}), {uv.Max().x, uv.y}, color};
    corners[2] = {ToScreen(rect.Max()), uv.Max(), color};
    corners[3] = {ToScreen({rect.x, rect.Max().y}), {uv.x, uv.Max().y}, color};
}

void Painter::Polygon(const Texture* texture, std::span<const Corner> corners) {
    static constexpr int kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
    if (corners.size() < 3) return;
    // A fan around corner 0 takes three indices for each corner after the second: five corners use
    // the first 9, and eight use all 18.
    const auto vertices = list.AddTriangles(texture, corners.size(), std::span(kFan).first((corners.size() - 2) * 3));
    for (size_t i = 0; i < corners.size(); ++i) vertices[i] = {ToScreen(corners[i].position), corners[i].uv, color};
}
