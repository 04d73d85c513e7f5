#pragma once

#include <cmath>

#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"
#include "engine/scene/Layer.h"

/// How a camera sees the world in this frame.
struct View {
    Vec3 eye;
    Vec2 screenCentre;
    /// For a perspective view, at a distance of 1.
    float pixelsPerUnit = 1;
    bool perspective = false;
    LayerSet layers = LayerSet::All();
    /// Distances from the eye; see `RenderSettings`.
    float fogStart = 0, fogEnd = 0;
    /// Multiplies the alpha of everything drawn.
    float alpha = 1;

    float PixelsPerUnitAt(float z) const { return perspective ? pixelsPerUnit / (z - eye.z) : pixelsPerUnit; }

    Vec2 ToScreen(Vec3 world) const {
        const float scale = PixelsPerUnitAt(world.z);
        return {screenCentre.x + (world.x - eye.x) * scale, screenCentre.y + (world.y - eye.y) * scale};
    }

    /// Whether any of an upright rectangle reaching `reach` each way from `centre` is on the screen.
    bool Sees(Vec3 centre, Vec2 reach) const {
        const float scale = PixelsPerUnitAt(centre.z);
        return (std::abs(centre.x - eye.x) - reach.x) * scale <= screenCentre.x &&
               (std::abs(centre.y - eye.y) - reach.y) * scale <= screenCentre.y;
    }

    /// The same for a box that `matrix` places in the world. It may err towards yes.
    bool Sees(const Matrix& matrix, Vec3 centre, Vec3 reach) const {
        const auto extent = [](Vec3 axis, float length) { return Vec2(std::abs(axis.x), std::abs(axis.y)) * length; };
        return Sees(matrix.Point(centre),
                    extent(matrix.right, reach.x) + extent(matrix.up, reach.y) + extent(matrix.forward, reach.z));
    }

    /// An orthographic view whose screen is only the part within `clip`, to ask what it sees; it draws nowhere.
    View Within(const Rect& clip) const {
        View within = *this;
        within.eye += Vec3((clip.Centre() - screenCentre) / pixelsPerUnit, 0);
        within.screenCentre = clip.Size() / 2;
        return within;
    }
};
