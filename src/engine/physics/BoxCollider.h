/*
 * Keeps a box as its four corners alone and works the size out from them.
 */
#pragma once

#include <array>

#include "engine/physics/Collider.h"

/// A solid rectangle, centred on the offset.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeInfo<BoxCollider>& type);

    // Corner 2 holds half the size: {1.5, 1} there gives {3, 2}.
    Vec2 Size() const { return corners[2] * 2; }
    void SetSize(Vec2 size);

private:
    std::span<const Vec2> Outline() const override { return corners; }
    bool IsSolid() const override { return true; }

    std::array<Vec2, 4> corners{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};
