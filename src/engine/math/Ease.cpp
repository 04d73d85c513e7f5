/*
 * Turns a share of the time into a share of the way, with one formula per `Ease`. Apart from
 * rounding, each runs from 0 at 0 to 1 at 1.
 */
#include "engine/math/Ease.h"

#include "engine/math/Math.h"

namespace {

// One fall and three ever smaller hops, each a parabola.
float Bounced(float t) {
    // Neighbouring hops meet at height 1: at t = 4/11 both the first and the second give 1.
    const auto hop = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 4 / 11.0f) return hop(0, 0);
    if (t < 8 / 11.0f) return hop(6 / 11.0f, 0.75f);
    if (t < 10 / 11.0f) return hop(9 / 11.0f, 0.9375f);
    return hop(21 / 22.0f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return SmoothStep(t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - rest * rest;
        // The bracket turns negative once `rest` is below about 0.63, which carries the value past
        // 1: t = 0.5 gives about 1.088.
        case Ease::Back: return 1 - rest * rest * (2.70158f * rest - 1.70158f);
        // Three full swings that die away; the factor `rest` makes the last one end on 1.
        case Ease::Elastic: return 1 - rest * std::exp2(-6 * t) * std::cos(t * 6 * kPi);
        case Ease::Bounce: return Bounced(t);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}
