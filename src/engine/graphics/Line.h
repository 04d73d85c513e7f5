#pragma once

#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/math/Vec3.h"

/// A band of even width through points of the world.
class Line : public Drawable {
public:
    static void Describe(TypeInfo<Line>& type);

    /// May be changed at any time.
    std::vector<Vec3>& Points() { return points; }

    void Draw(DrawList& list, const View& view) override;

private:
    std::vector<Vec3> points;
    float width = 0.1f;
};
