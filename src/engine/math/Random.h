#pragma once

#include <cstdint>

#include "engine/math/Vec2.h"

/// The one source of chance. A seed gives the same numbers on every machine.
namespace Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `end`; `min` when that leaves nothing.
int Range(int min, int end);

float Range(float min, float max);

/// From 0 to 1.
float Fraction();

/// Evenly spread over the disc of radius 1.
Vec2 InUnitDisc();

}  // namespace Random
