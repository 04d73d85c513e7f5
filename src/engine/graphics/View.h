#pragma once

#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

/// How a camera sees the world in this frame.
struct View {
    Vec3 eye;
    Vec2 screenCentre;
    /// For a perspective view, at a distance of 1.
    float pixelsPerUnit = 1;
    bool perspective = false;
    std::uint32_t layers = ~0u;
    /// Multiplies the alpha of everything drawn.
    float alpha = 1;

    float PixelsPerUnitAt(float z) const { return perspective ? pixelsPerUnit / (z - eye.z) : pixelsPerUnit; }

    Vec2 ToScreen(Vec3 world) const {
        const float scale = PixelsPerUnitAt(world.z);
        return {screenCentre.x + (world.x - eye.x) * scale, screenCentre.y + (world.y - eye.y) * scale};
    }

    /// Whether any of a square reaching `reach` units each way from `centre` is on the screen.
    bool Sees(Vec3 centre, float reach) const {
        const float scale = PixelsPerUnitAt(centre.z);
        const float dx = centre.x - eye.x, dy = centre.y - eye.y;
        return ((dx < 0 ? -dx : dx) - reach) * scale <= screenCentre.x &&
               ((dy < 0 ? -dy : dy) - reach) * scale <= screenCentre.y;
    }
};
