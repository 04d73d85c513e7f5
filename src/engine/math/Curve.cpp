/*
 * Brings the time into the span of the keys as `wrap` asks, then eases between the two keys around
 * it.
 */
#include "engine/math/Curve.h"

#include "engine/math/Math.h"

float Curve::operator()(float time) const {
    if (keys.empty()) return 0;

    const float start = keys.front().time;
    const float length = keys.back().time - start;
    if (wrap == Wrap::Repeat && length > 0) time = start + Repeat(time - start, length);
    // With keys from 0 to 2, time 3 gives 2 - |3 - 2| = 1, on the way back.
    if (wrap == Wrap::PingPong && length > 0)
        time = start + length - std::abs(Repeat(time - start, 2 * length) - length);

    // Written as a negation so that not-a-number ends here too.
    if (!(time >= start)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The checks above ensure a second key and a last key later than `time`, so the loop ends.
    // Keys that share a time are passed together, which keeps the divisor above 0.
    const Key* to = &keys[1];
    while (to->time <= time) ++to;
    const Key* from = to - 1;
    return Mix(from->value, to->value, Eased(to->ease, (time - from->time) / (to->time - from->time)));
}
