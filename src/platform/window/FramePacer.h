#pragma once

#include <chrono>

/// Holds a loop to a frame rate, whether or not the display does so too.
class FramePacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one began.
    float WaitForFrame(int framesPerSecond);

private:
    using Time = std::chrono::steady_clock::time_point;

    Time lastFrame = std::chrono::steady_clock::now();
    Time due = lastFrame;
};
