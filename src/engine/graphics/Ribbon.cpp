/*
 * Turns a row of points into a strip of quads, each sharing an edge with the one before. A sliding
 * window of three points asks `pointAt` for each index once, in rising order.
 */
#include "engine/graphics/Ribbon.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/View.h"

void DrawRibbon(DrawList& list, const View& view, const Material& material, std::size_t count,
                FunctionRef<RibbonPoint(std::size_t)> pointAt) {
    // A single point has no direction, and would make the division by `count - 1` below one by
    // zero.
    if (count < 2) return;
    const Sprite* sprite = material.texture.Get();
    RibbonPoint before = pointAt(0), here = before;
    DrawVertex lastLeft, lastRight;
    for (std::size_t i = 0; i < count; ++i) {
        // At either end the missing neighbour is the point itself, so the direction comes from the
        // one segment there.
        const RibbonPoint after = i + 1 < count ? pointAt(i + 1) : here;
        const Vec2 along = (after.position - before.position).XY().Normalised();
        const Vec3 side = Vec3(-along.y, along.x, 0) * (here.width / 2);
        const VertexColor shade = material.Shade(here.color, view, here.position.z);
        const float u = float(i) / float(count - 1);
        const DrawVertex left{view.ToScreen(here.position + side), sprite ? sprite->UvAt({u, 1}) : Vec2(), shade};
        const DrawVertex right{view.ToScreen(here.position - side), sprite ? sprite->UvAt({u, 0}) : Vec2(), shade};
        if (i > 0) {
            const std::span<DrawVertex, 4> quad =
                list.AddQuad(sprite ? sprite->texture : nullptr, material.GetShading());
            // Corners go round the quad, not across it.
            std::ranges::copy(std::initializer_list<DrawVertex>{lastLeft, lastRight, right, left}, quad.begin());
        }
        lastLeft = left;
        lastRight = right;
        before = here;
        here = after;
    }
}
