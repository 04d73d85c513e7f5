/*
 * Offers its points as an outline that is not solid, so each neighbouring pair is tested as an
 * edge; a single point makes none.
 */
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

/// An open chain of straight edges with nothing inside.
class EdgeCollider final : public Collider {
public:
    static void Describe(TypeInfo<EdgeCollider>& type);

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::span<const Vec2> value);

private:
    std::span<const Vec2> Outline() const override { return points; }
    bool IsSolid() const override { return false; }

    std::vector<Vec2> points;
};
