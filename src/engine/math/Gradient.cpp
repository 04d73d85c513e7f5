/*
 * Blends linearly between the two keys around a time, alpha included, and holds the end colours
 * outside them.
 */
#include "engine/math/Gradient.h"

#include "engine/math/Math.h"

Color Gradient::operator()(float time) const {
    if (keys.empty()) return Color::White();
    if (!(time >= keys.front().time)) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;

    // A second key exists and the last is later than `time`, so the loop ends and the divisor is
    // above 0.
    const Key* to = &keys[1];
    while (to->time <= time) ++to;
    const Key* from = to - 1;
    return Mix(from->color, to->color, (time - from->time) / (to->time - from->time));
}
