#pragma once

#include <cstdint>

/// Engine time, in seconds. It stands still within a frame and is never scaled.
namespace Clock {

/// The length of a physics step.
inline constexpr float kFixedStep = 0.02f;

/// A longer frame counts as this long, so that a stall does not fling the world.
inline constexpr float kLongestFrame = 0.1f;

namespace detail {
struct State {
    float frameTime = 0;
    float smoothedFrameTime = 0;
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    std::int64_t frame = 0;
};
inline State state;
}  // namespace detail

/// The length of this frame; about 1/60.
inline float FrameTime() {
    return detail::state.frameTime;
}

inline float SmoothedFrameTime() {
    return detail::state.smoothedFrameTime;
}

/// The sum of all frame times.
inline float Now() {
    return static_cast<float>(detail::state.now);
}

inline double PreciseNow() {
    return detail::state.now;
}

/// Time since launch, stalls included.
inline double RealNow() {
    return detail::state.realNow;
}

/// The time of the latest physics step.
inline float FixedNow() {
    return static_cast<float>(detail::state.fixedNow);
}

/// Frames begun so far.
inline std::int64_t FrameCount() {
    return detail::state.frame;
}

// For the frame loop.

void Reset();
void BeginFrame(float elapsed);

/// Moves the physics clock one step on, if a whole step is due.
bool TakeFixedStep();

}  // namespace Clock
