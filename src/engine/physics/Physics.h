#pragma once

#include <span>

#include "engine/physics/Collider.h"

/// Questions about colliders, answered from where things are at the moment of asking.
namespace Physics {

/// Fills `found` with the colliders on those layers that overlap a circle, and answers the filled part.
std::span<Ref<Collider>> CollidersInCircle(Vec2 centre, float radius, LayerSet layers, std::span<Ref<Collider>> found);

}  // namespace Physics
