#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::WaitForFrame(int framesPerSecond) {
    using namespace std::chrono;
    const nanoseconds period = framesPerSecond > 0 ? nanoseconds(1s) / framesPerSecond : 0ns;
    std::this_thread::sleep_until(due);
    const Time now = steady_clock::now();
    // A frame that is a little late is made up for; after a stall the count starts afresh.
    due = std::max(due + period, now + period / 2);
    return duration<float>(now - std::exchange(lastFrame, now)).count();
}
