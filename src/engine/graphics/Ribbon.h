#pragma once

#include "engine/base/FunctionRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

class DrawList;
class Material;
struct View;

struct RibbonPoint {
    Vec3 position;
    float width = 0;  ///< In world units.
    Color color;
};

/// Draws a band through `count` points of the world, with the material's texture stretched along it.
void DrawRibbon(DrawList& list, const View& view, const Material& material, std::size_t count,
                FunctionRef<RibbonPoint(std::size_t)> pointAt);
