/*
 * Keeps a capped frame clock, moved by BeginFrame, and a physics clock that TakeFixedStep moves
 * after it.
 */
#include "engine/time/Clock.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace Clock {

using detail::state;

void Reset() {
    state = {};
}

void BeginFrame(float elapsed) {
    state.frameTime = std::clamp(elapsed, 0.0f, kLongestFrame);
    state.smoothedFrameTime = Mix(state.smoothedFrameTime, state.frameTime, state.frame == 0 ? 1 : 0.2f);
    state.now += state.frameTime;
    state.realNow += elapsed;
    ++state.frame;
}

bool TakeFixedStep() {
    // A first frame of 0.05 allows two steps and leaves 0.01 for later.
    if (state.fixedNow + kFixedStep > state.now) return false;
    state.fixedNow += kFixedStep;
    return true;
}

}  // namespace Clock
